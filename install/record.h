#pragma once

#include <QHash>
#include <QString>

namespace orv {

/// The record in the target of the files that the installer put there.
constexpr auto record_file_name = "zvsetup.lst";

/// The files that an installation put in the target, by their paths, each with the SHA-256 checksum of
/// its bytes as installed in lower-case hexadecimal; an empty one where a record of an earlier version
/// named the file alone.
using InstalledFiles = QHash<QString, QByteArray>;

/// The files that the record in the target lists. None where there is no record to trust: none at all, a
/// link, one that cannot be read, and one that another user owns or may write.
InstalledFiles read_record(const QString& target);

/// The files that a record's bytes list for the target; a line that leads out of the target names none.
InstalledFiles parse_record(const QString& target, const QByteArray& bytes);

/// Records those of the files that lie in the target and are there, or removes the record when none
/// are. Writes only where that changes the record, never through a link, and so that no one but its
/// owner may write it. Throws an `Error` that names it.
void write_record(const QString& target, const InstalledFiles& ours);

/// Writes the record as `write_record` does; the message that names it if it cannot, else an empty one.
QString keep_record(const QString& target, const InstalledFiles& ours);

/// What stands at the place of a file of the installation.
enum class Standing {
    absent,    ///< nothing, so it can be put there without a question
    ours,      ///< the file as an installation put it there, or one that a record names alone
    changed,   ///< a file that an installation put there, and that has been changed since
    foreign,   ///< a file that no installation put there; a link is never ours, whatever it points to
    directory, ///< a directory, which is never ours
};

Standing standing_of(const QString& path, const InstalledFiles& ours);

} // namespace orv
