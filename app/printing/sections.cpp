/*
 * Finds a section in a data file by its header and returns its lines. The search compares raw
 * bytes, and text is decoded only once a line belongs to the result.
 */
#include "app/printing/sections.h"

#include "app/store/case_store.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"

#include <QFileInfo>

#include <algorithm>

namespace orv {
namespace {

constexpr char section_mark = '#';
constexpr int longest_line = 80;

} // namespace

QByteArray read_section_file(const QString& name, const QString& shown_name) {
    const QString path = program_file(name);
    // Tested before reading, so that the message can carry `shown_name` instead of the path.
    if (!QFileInfo::exists(path))
        throw Error("Kann Datei " + shown_name + " nicht finden");
    return read_file(path);
}

std::vector<SectionLine> section_lines(const QByteArray& bytes, const QString& file_name, const QString& key,
                                       int title_lines) {
    const QList<QByteArray> lines = split_lines(bytes);
    // The key is encoded like the file. Only the start of a line is compared, so more text may
    // follow the key.
    const QByteArray header = section_mark + encode(key, CodePage::oem);
    const auto found =
        std::ranges::find_if(lines, [&](const QByteArray& line) { return line.startsWith(header); });
    if (found == lines.end())
        throw Error("Die Datei " + file_name + " hat keinen Abschnitt " + section_mark + key);

    std::vector<SectionLine> section;
    for (qsizetype index = found - lines.begin() + 1 + title_lines;
         index < lines.size() && !lines[index].startsWith(section_mark); ++index)
        section.push_back({index + 1, decode(lines[index].left(longest_line), CodePage::oem)});
    return section;
}

} // namespace orv
