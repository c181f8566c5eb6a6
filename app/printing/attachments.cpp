/*
 * Cuts one attachment out of the file's bytes; without title lines, its text starts right below
 * the header.
 */
#include "app/printing/attachments.h"

#include "app/printing/sections.h"

namespace orv {

QStringList parse_attachment(const QByteArray& bytes, const QString& key) {
    QStringList lines;
    for (const SectionLine& line : section_lines(bytes, attachment_file, key, 0))
        lines << line.text;
    return lines;
}

} // namespace orv
