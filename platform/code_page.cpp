#include "platform/code_page.h"

#include "platform/error.h"

#include <iconv.h>

#include <cstdint>

namespace orv {
namespace {

/// The 256 characters of a code page, in the order of their bytes.
QString read_characters(const char* name) {
    iconv_t converter = iconv_open("UTF-8", name);
    if (reinterpret_cast<std::intptr_t>(converter) == -1)
        throw Error(QString("Der Zeichensatz %1 ist nicht verfügbar").arg(name));

    QString characters;
    for (int code = 0; code < 256; ++code) {
        char byte = static_cast<char>(code);
        char utf8[4];
        char* in = &byte;
        char* out = utf8;
        std::size_t in_left = 1;
        std::size_t out_left = sizeof utf8;
        iconv(converter, &in, &in_left, &out, &out_left);
        characters +=
            out == utf8 ? QString(QChar::ReplacementCharacter) : QString::fromUtf8(utf8, out - utf8);
    }
    iconv_close(converter);
    return characters;
}

const QString& characters_of(CodePage page) {
    if (page == CodePage::ansi) {
        static const QString ansi = read_characters("CP1252");
        return ansi;
    }
    static const QString oem = read_characters("CP850");
    return oem;
}

} // namespace

bool can_encode(QChar character, CodePage page) {
    return character != QChar::ReplacementCharacter && characters_of(page).contains(character);
}

QByteArray encode(const QString& text, CodePage page) {
    QByteArray bytes;
    for (const QChar character : text)
        bytes +=
            can_encode(character, page) ? static_cast<char>(characters_of(page).indexOf(character)) : '?';
    return bytes;
}

QString decode(QByteArrayView bytes, CodePage page) {
    const QString& characters = characters_of(page);
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text += characters[static_cast<unsigned char>(byte)];
    return text;
}

} // namespace orv
