#pragma once

// What is on a sheet of paper. Everything is measured in tenths of a millimetre, rightward and
// downward from the top left corner of the printable area.

#include <QPoint>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace orv {

inline constexpr int units_per_mm = 10;

/// All texts are set in Courier New, in cells of this size.
inline constexpr int cell_height = 44;
inline constexpr double cell_width = 23.3;

struct PlacedText {
    QPoint top_left;
    QString text;
    /// Of the cell, against the usual one: below 1 on a page whose longest line would not fit otherwise.
    double size = 1;
};

/// Where the text's characters stand, trailing blanks not counted.
QRectF box_of(const PlacedText& placed);

using Page = std::vector<PlacedText>;

/// Draws the page for print and preview alike; the painter is already scaled to the page's units.
void draw_page(QPainter& painter, const Page& page);

} // namespace orv
