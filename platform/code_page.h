#pragma once

#include <QByteArray>
#include <QString>

namespace orv {

enum class CodePage {
    ansi, ///< Windows-1252
    oem,  ///< code page 850
};

/// One byte per character; a character that the code page lacks becomes "?".
QByteArray encode(const QString& text, CodePage page);

/// One character per byte; a byte that the code page leaves undefined becomes U+FFFD.
QString decode(QByteArrayView bytes, CodePage page);

bool can_encode(QChar character, CodePage page);

} // namespace orv
