/*
 * Parses an INI file once, in the constructor, into sections of keys and values that the getters
 * then search; integer() reads through text(), and flag() through integer(). Of sections or keys
 * that differ only in case, the first wins.
 */
#include "platform/setup/ini_file.h"

#include "platform/code_page.h"
#include "platform/files.h"

#include <QSet>

namespace orv {
namespace {

// The encoding is chosen line by line, so one file may mix UTF-8 and ANSI lines.
QString line_text(const QByteArray& bytes) {
    // fromUtf8 drops a byte order mark.
    return (bytes.isValidUtf8() ? QString::fromUtf8(bytes) : decode(bytes, CodePage::ansi)).trimmed();
}

} // namespace

IniFile::IniFile(const QByteArray& bytes) {
    QList<Line>* current = nullptr;
    QSet<QString> current_keys;
    for (const QByteArray& raw_line : split_lines(bytes)) {
        const QString line = line_text(raw_line);
        if (line.startsWith('[')) {
            const QString name = line.mid(1).section(']', 0, 0).trimmed().toLower();
            // Null for a repeated section, so that its entries are dropped, like those before the
            // first header.
            current = sections_.contains(name) ? nullptr : &sections_[name];
            current_keys.clear();
        } else if (line.isEmpty() || line.startsWith(';')) {
            continue;
        } else if (const auto equals = line.indexOf('='); equals <= 0) {
            // A line such as "=x", which has no key, lands here too, even within a dropped
            // section.
            stray_lines_ << line;
        } else if (current) {
            const QString key = line.left(equals).trimmed();
            if (!current_keys.contains(key.toLower()))
                current->append({key, line.mid(equals + 1).trimmed()});
            current_keys << key.toLower();
        }
    }
}

QString IniFile::text(const QString& section_name, const QString& key, const QString& fallback) const {
    for (const Line& line : section(section_name)) {
        if (line.key.compare(key, Qt::CaseInsensitive) == 0)
            return line.value;
    }
    return fallback;
}

int IniFile::integer(const QString& section_name, const QString& key, int fallback) const {
    bool is_number = false;
    // Text such as "12px", or a number beyond the range of int, gives the fallback.
    const int number = text(section_name, key).toInt(&is_number);
    return is_number ? number : fallback;
}

bool IniFile::flag(const QString& section_name, const QString& key) const {
    return integer(section_name, key, 0) != 0;
}

} // namespace orv
