#pragma once

#include <QByteArray>
#include <QString>

namespace orv {

/// Copies a file, expanding it if it is compressed; a program is left executable. The file on the disk
/// must have the SHA-256 checksum given in hexadecimal. A link of the destination's name is replaced, and
/// what it points to left alone. Gives the checksum of the bytes written, in the same form. Throws an
/// `Error`, and then the destination is as it was.
QByteArray ExpandCopyFile(const QString& source, const QString& destination, QByteArrayView checksum);

} // namespace orv
