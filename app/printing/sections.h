#pragma once

// form.out and anlagen.dat are both made of sections: a line of "#" and a key, then lines up to the
// next one that begins with "#".

#include <QByteArray>
#include <QString>

#include <vector>

namespace orv {

struct SectionLine {
    qsizetype number; ///< in the file, from 1
    QString text;     ///< at most 80 characters
};

/// A data file in the program directory. When it is missing, the `Error` calls it `shown_name`.
QByteArray read_section_file(const QString& name, const QString& shown_name);

/// The lines of the first section with the key, without its title lines, which may hold anything.
/// Throws an `Error` that names the file when there is no such section.
std::vector<SectionLine> section_lines(const QByteArray& bytes, const QString& file_name, const QString& key,
                                       int title_lines);

} // namespace orv
