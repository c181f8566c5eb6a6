#pragma once

#include <QSet>
#include <QString>

#include <optional>

namespace orv {

/// The record in the target of the files that the installer put there.
constexpr auto record_file_name = "zvsetup.lst";

/// The files that the record in the target lists, by their paths; nothing when there is no record. A
/// record that cannot be read, a link among them, knows of no file.
std::optional<QSet<QString>> read_record(const QString& target);

/// Records those of the files that lie in the target and are there, or removes the record when none
/// are. Never writes through a link. Throws an `Error` that names the record.
void write_record(const QString& target, const QSet<QString>& ours);

/// Writes the record as `write_record` does; the message that names it if it cannot, else an empty one.
QString keep_record(const QString& target, const QSet<QString>& ours);

/// Whether a file of that name is in the way that no installation of ours put there. A link is never
/// ours, whatever it points to.
bool is_foreign(const QString& path, const QSet<QString>& ours);

} // namespace orv
