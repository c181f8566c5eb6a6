#pragma once

// Reads back what a test has printed. The tests see no printer, so every job asks for a PDF file,
// which `will_choose_file` names.

#include <QRectF>
#include <QStringList>

#include <vector>

namespace orv {

struct PrintedWord {
    QString text;
    QRectF box; ///< in millimetres from the top left corner of the printable area
};

struct PrintedPage {
    QSizeF sheet; ///< in millimetres
    std::vector<PrintedWord> words;

    /// Where the word first stands; a missing one ends the test.
    QRectF box_of(const QString& text) const;

    /// The lines that hold anything, from the top, with one blank between their words.
    QStringList lines() const;
};

/// A file that is no PDF document ends the test.
std::vector<PrintedPage> read_pdf(const QString& path);

/// How many pictures the document holds.
int pictures_in_pdf(const QString& path);

} // namespace orv
