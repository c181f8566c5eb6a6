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

/// What a save does where the file's name is a symbolic link.
enum class AtLink {
    follow,  ///< the link is kept, and the file that it points to replaced
    replace, ///< the link itself is replaced, and what it points to left alone
};

/// Creates or replaces the file atomically: whatever happens, it holds either the old bytes or the
/// new ones. Throws an `Error` that names it.
void replace_file(const QString& path, QByteArrayView bytes, AtLink at_link = AtLink::follow);

/// Deletes the file; true if there is none of that name afterwards.
bool remove_file(const QString& path);

/// The lines of a text file without their ends, which may be CR LF or LF. A DOS end-of-file mark
/// (Ctrl+Z) at the very end is no part of the text.
QList<QByteArray> split_lines(const QByteArray& bytes);

} // namespace orv
