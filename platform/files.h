#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace orv {

/// Far more than any file that the program reads; a larger one is no file of ours.
constexpr qint64 largest_read_file = qint64{16} << 20;

/// The whole file, which must be a regular one of at most `largest` bytes. Throws an `Error` that names
/// it, also at once for a FIFO or a device, whose reading would block or never end.
QByteArray read_file(const QString& path, qint64 largest = largest_read_file);

/// The same for a file that the user may trust: no link, the user's own, and one that no one else may
/// write. Throws an `Error` that names it for any other.
QByteArray read_own_file(const QString& path, qint64 largest);

/// What a save does where the file's name is a symbolic link.
enum class AtLink {
    follow,  ///< the link is kept, and the file that it points to replaced
    replace, ///< the link itself is replaced, and what it points to left alone
};

/// Who besides its owner may write a file that a save creates or replaces.
enum class Writers {
    usual,      ///< whoever could write the file that it replaces, or for a new one whom the umask lets
    owner_only, ///< no one, whatever the old file or the umask allowed
};

/// Creates or replaces the file atomically: whatever happens, it holds either the old bytes or the
/// new ones. Throws an `Error` that names it.
void replace_file(const QString& path, QByteArrayView bytes, AtLink at_link = AtLink::follow,
                  Writers writers = Writers::usual);

/// Deletes the temporary files that saves in the directory left behind when they were killed: the
/// user's own of the name that a save gives them, which no save has open.
void remove_leftovers(const QString& directory);

/// Deletes the file; true if there is none of that name afterwards.
bool remove_file(const QString& path);

/// The lines of a text file without their ends, which may be CR LF or LF. A DOS end-of-file mark
/// (Ctrl+Z) at the very end is no part of the text.
QList<QByteArray> split_lines(const QByteArray& bytes);

} // namespace orv
