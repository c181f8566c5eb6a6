#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

namespace orv {

/// The list of the checksums of the files on a disk, beside them.
constexpr auto checksums_file_name = "zvsetup.sum";

/// The SHA-256 checksum of the bytes, in lower-case hexadecimal.
QByteArray checksum_of(QByteArrayView bytes);

/// The SHA-256 checksum of the file as it is now; nothing for a link, or for anything but a regular file
/// that can be read.
std::optional<QByteArray> checksum_of_file(const QString& path);

/// The checksums of the files on the disk in that directory, by their names there. Throws an `Error` if
/// the list is missing or damaged.
QHash<QString, QByteArray> read_checksums(const QString& disk_directory);

} // namespace orv
