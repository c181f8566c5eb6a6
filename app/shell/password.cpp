/*
 * Asks for a password and stays open until the entry matches one of the hashes in passwort.cnf.
 * The hashes are read while the dialog is being constructed, so without them no dialog comes
 * about. Both buttons, like Esc and the window's close button, lead to `done()`, which alone
 * decides.
 */
#include "app/shell/password.h"

#include "app/store/case_store.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/password_hash.h"
#include "platform/title_bar.h"

#include <QBoxLayout>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace orv {
namespace {

/// In average characters.
constexpr int field_width = 36;

// Returns one hash for each line that is not blank, trimmed so that stray blanks or line ends
// cannot spoil the comparison. The list is never empty: a missing file and one with only blank
// lines both throw.
QList<QByteArray> read_hashes() {
    const QString path = program_file("passwort.cnf");
    if (!QFile::exists(path))
        throw Error("Kann Datei " + path + " nicht finden");
    QList<QByteArray> hashes;
    for (const QByteArray& line : split_lines(read_file(path))) {
        if (!line.trimmed().isEmpty())
            hashes << line.trimmed();
    }
    if (hashes.isEmpty())
        throw Error("Die Datei " + path + " enthält kein Paßwort");
    return hashes;
}

} // namespace

TPasswordDlg::TPasswordDlg(QWidget* opener)
    : QDialog(opener), hashes_(read_hashes()), password_(new QLineEdit) {
    setObjectName("TPasswordDlg");
    setWindowTitle("Paßwort-Dialog");

    auto* label = new QLabel("Bitte Paßwort eingeben:");
    password_->setObjectName("Password");
    password_->setAccessibleName(label->text());
    password_->setEchoMode(QLineEdit::Password);
    // The style sheet wants the character's code, so `int` is needed to insert 42; a plain `char`
    // would insert the asterisk itself.
    password_->setStyleSheet(QString("lineedit-password-character: %1").arg(int{'*'}));
    password_->setMinimumWidth(fontMetrics().averageCharWidth() * field_width);

    auto* frame = new QVBoxLayout(this);
    frame->setSizeConstraint(QLayout::SetFixedSize);
    frame->addWidget(label);
    frame->addWidget(password_);
    frame->addSpacing(fontMetrics().height() / 4);

    auto* row = new QHBoxLayout;
    frame->addLayout(row);
    row->addStretch();
    const auto add_button = [&](const QString& name, const QString& caption) {
        auto* button = new QPushButton(caption);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, guarded([this] { accept(); }));
        row->addWidget(button);
        return button;
    };
    add_button("OKBtn", "&OK")->setDefault(true);
    add_button("CancelBtn", "&Abbruch");
    make_room_for_title(*this);

    password_->setFocus();
    // Lays the dialog out now, so that `rect()` below has its final size and the centring is
    // right.
    frame->activate();
    move(screen()->availableGeometry().center() - rect().center());
}

// The requested result is ignored. A match with any one hash closes the dialog as accepted;
// otherwise the call returns without effect, and the dialog stays with its text.
void TPasswordDlg::done(int) {
    const auto opens = [this](const QByteArray& hash) { return matches_hash(password_->text(), hash); };
    if (std::ranges::any_of(hashes_, opens))
        QDialog::done(Accepted);
}

} // namespace orv
