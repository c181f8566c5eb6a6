#pragma once

// anlagen.dat: a section of text lines in the OEM code page for each attachment.

#include <QStringList>

namespace orv {

inline const QString attachment_file = QStringLiteral("anlagen.dat");

/// The lines of one attachment. Throws an `Error` when the file has no such section.
QStringList parse_attachment(const QByteArray& bytes, const QString& key);

} // namespace orv
