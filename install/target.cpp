#include "install/target.h"

#include "install/checksums.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/setup/control_characters.h"
#include "platform/setup/lz_expand.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orv {
namespace {

constexpr int path_field_characters = 60;
constexpr std::chrono::milliseconds exit_poll_interval{50};

/// The contents of an open disk file; nothing if it is unreadable, truncated or damaged. A name that ends
/// in "_" is that of a compressed file, so such a file without the mark of one is damaged too.
std::optional<QByteArray> read_expanded(QFile& source, QByteArrayView checksum) {
    const QByteArray bytes = source.readAll();
    const bool damaged =
        (source.fileName().endsWith('_') && !is_lz_compressed(bytes)) || checksum_of(bytes) != checksum;
    return source.error() != QFile::NoError || damaged ? std::nullopt : lz_expand(bytes);
}

/// Whether a file can be created or replaced there: its directory may be written, and no directory or
/// file that may not be written has its name. A link of its name is replaced, so it does not count.
bool may_be_written(const QString& path) {
    const QFileInfo file(path);
    const bool in_the_way = !file.isSymLink() && (file.isDir() || (file.exists() && !file.isWritable()));
    return !in_the_way && DirExists(file.path()) && access(QFile::encodeName(file.path()), W_OK | X_OK) == 0;
}

/// Neither the compressed format nor a DOS disk keeps permissions, so the contents decide.
bool is_program(const QByteArray& contents) {
    return contents.startsWith("\177ELF") || contents.startsWith("#!");
}

/// Lets whoever may read the file run it.
bool make_executable(const QString& path) {
    QFile::Permissions permissions = QFile::permissions(path) | QFile::ExeOwner;
    permissions.setFlag(QFile::ExeGroup, permissions.testFlag(QFile::ReadGroup));
    permissions.setFlag(QFile::ExeOther, permissions.testFlag(QFile::ReadOther));
    return QFile::setPermissions(path, permissions);
}

bool write_in_place_of(const QString& path, const QByteArray& contents) {
    try {
        replace_file(path, contents, AtLink::replace);
    } catch (const Error&) {
        return false;
    }
    return !is_program(contents) || make_executable(path);
}

/// The path with its symbolic links resolved, also where its end does not exist yet.
QString resolved_path(const QString& path) {
    const QString existing = existing_part(path);
    return QDir::cleanPath(QFileInfo(existing).canonicalFilePath() + '/' +
                           QDir::cleanPath(path).mid(existing.size()));
}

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
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(DirLabel_);
    column->addWidget(DirEdit_);
    column->addWidget(buttons);
}

std::optional<QString> TDirectoryForm::AskDirectory(const QString& prompt, const QString& proposed) {
    DirLabel_->setText(prompt);
    DirEdit_->setAccessibleName(prompt);
    DirEdit_->setText(proposed);
    DirEdit_->selectAll();
    DirEdit_->setFocus();
    if (exec() != Accepted)
        return std::nullopt;
    return DirEdit_->text();
}

QByteArray MakePChar(const QString& text, qsizetype max_length) {
    return text.left(max_length - 1).toUtf8();
}

QString AddBackslash(const QString& path) {
    return RemoveBackslash(path) + '/';
}

QString RemoveBackslash(const QString& path) {
    return path.endsWith('/') ? path.chopped(1) : path;
}

bool DirExists(const QString& path) {
    return QFileInfo(path).isDir();
}

QString existing_part(const QString& path) {
    QString part = QDir::cleanPath(path);
    while (!QFileInfo::exists(part) && part != "/")
        part = QFileInfo(part).path();
    return part;
}

bool lies_in(const QString& path, const QString& directory) {
    return AddBackslash(resolved_path(path)).startsWith(AddBackslash(resolved_path(directory)));
}

void ForceDirs(const QString& path) {
    if (!DirExists(path) && !QDir().mkpath(path))
        throw Error("Kann Verzeichnis " + RemoveBackslash(path) + " nicht erstellen");
}

QByteArray ExpandCopyFile(const QString& source, const QString& destination, QByteArrayView checksum) {
    QFile input(source);
    // Opening a pipe or a device could wait for ever, or read without end.
    if (!QFileInfo(source).isFile() || !input.open(QIODevice::ReadOnly))
        throw Error(QString("Error opening source file \"%1\"").arg(source));
    if (!may_be_written(destination))
        throw Error(QString("Error opening destination file \"%1\"").arg(destination));
    const std::optional<QByteArray> contents = read_expanded(input, checksum);
    if (!contents || !write_in_place_of(destination, *contents))
        throw Error(QString("Error copying file \"%1\"").arg(source));
    return checksum_of(*contents);
}

std::error_code ExecAndWait(const QString& program) {
    // Not QProcess, which would kill the program halfway when the installer is closed.
    QByteArray path = QFile::encodeName(program);
    char* const arguments[] = {path.data(), nullptr};
    pid_t child = 0;
    if (const int failure = posix_spawn(&child, path.data(), nullptr, nullptr, arguments, environ))
        return {failure, std::generic_category()};

    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, guarded([&] {
        if (waitpid(child, nullptr, WNOHANG) != 0)
            loop.quit();
    }));
    poll.start(exit_poll_interval);
    loop.exec();
    return {};
}

} // namespace orv
