/*
 * Builds one modal dialog and reuses it for each question. The constructor lays out the widgets
 * once; AskDirectory then sets the prompt and the proposal, runs the dialog and reads the field
 * back. The OK handler decides whether the dialog closes: text with a control character brings up
 * a message and leaves the dialog open for correction, so such text is not handed to the caller.
 */
#include "install/directory_form.h"

#include "platform/messages.h"
#include "platform/setup/control_characters.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {
namespace {

constexpr int path_field_characters = 60;

} // namespace

TDirectoryForm::TDirectoryForm(QWidget* opener)
    : QDialog(opener), DirLabel_(new QLabel), DirEdit_(new QLineEdit) {
    setObjectName("TDirectoryForm");
    setWindowTitle("Bitte den Pfad eingeben");

    QFont bold = font();
    bold.setBold(true);
    DirLabel_->setObjectName("DirLabel");
    DirLabel_->setFont(bold);
    DirLabel_->setAlignment(Qt::AlignCenter);
    DirEdit_->setObjectName("DirEdit");
    DirEdit_->setMinimumWidth(fontMetrics().averageCharWidth() * path_field_characters);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Alt+O and Alt+A, as in every dialog of ours; Qt's German buttons have no keys of their own.
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName("BitBtn1");
    ok->setText("&OK");
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setObjectName("BitBtn2");
    cancel->setText("&Abbrechen");
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // A pasted line break would make a folder that the menu's entries cannot name.
        if (has_control_character(DirEdit_->text()))
            return show_message("Ein Pfad darf kein Steuerzeichen wie einen Zeilenumbruch enthalten.",
                                Severity::error);
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    // Ties the dialog to its size hint: it adapts to the length of each prompt set later, and the
    // user cannot resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(DirLabel_);
    column->addWidget(DirEdit_);
    column->addWidget(buttons);
}

std::optional<QString> TDirectoryForm::AskDirectory(const QString& prompt, const QString& proposed) {
    DirLabel_->setText(prompt);
    // The label is not the field's buddy, so a screen reader learns the question from this name.
    DirEdit_->setAccessibleName(prompt);
    DirEdit_->setText(proposed);
    DirEdit_->selectAll();
    DirEdit_->setFocus();
    // Blocks in an event loop of its own; Escape and closing the window count as cancelling too.
    if (exec() != Accepted)
        return std::nullopt;
    // The text goes back as typed, untrimmed. An empty string therefore means OK on an empty
    // field, unlike a cancelled dialog.
    return DirEdit_->text();
}

} // namespace orv
