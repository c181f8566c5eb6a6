#pragma once

#include <QDialog>

#include <optional>
#include <system_error>

class QLabel;
class QLineEdit;

namespace orv {

/// The dialog that asks for the target directory, or for the directory of an extra set-up.
class TDirectoryForm : public QDialog {
public:
    explicit TDirectoryForm(QWidget* opener);

    /// The entered text; nothing if the dialog was cancelled.
    std::optional<QString> AskDirectory(const QString& prompt, const QString& proposed);

private:
    QLabel* DirLabel_;
    QLineEdit* DirEdit_;
};

/// The text in UTF-8, cut so that its characters and a terminating zero number at most `max_length`.
QByteArray MakePChar(const QString& text, qsizetype max_length);

/// The path with and without a trailing separator, which is "/" here.
QString AddBackslash(const QString& path);
QString RemoveBackslash(const QString& path);

bool DirExists(const QString& path);

/// The longest leading part of the path that exists.
QString existing_part(const QString& path);

/// Whether the path, with its symbolic links resolved, lies in the directory or is it.
bool lies_in(const QString& path, const QString& directory);

/// Creates the directory with all its missing parents. Throws an `Error` that names it.
void ForceDirs(const QString& path);

/// Copies a file, expanding it if it is compressed; a program is left executable. The file on the disk
/// must have the SHA-256 checksum given in hexadecimal. A link of the destination's name is replaced, and
/// what it points to left alone. Gives the checksum of the bytes written, in the same form. Throws an
/// `Error`, and then the destination is as it was.
QByteArray ExpandCopyFile(const QString& source, const QString& destination, QByteArrayView checksum);

/// Starts a program without a shell and lets the event loop run until it has ended or the application is
/// told to end. The result says why it could not be started.
std::error_code ExecAndWait(const QString& program);

} // namespace orv
