/*
 * Draws the icons as vector strokes at whatever size is asked. glyph_icon wraps a Glyph in an icon
 * engine; when Qt wants a picture, the engine's pixmap looks in QPixmapCache and on a miss calls
 * paint, which maps the grid onto the target, picks the colours and hands a Sketch to draw, which
 * calls the function of that glyph. Those functions share the painter's current pen: they start in
 * ink, and what follows use_accent is drawn in the accent, so the order of calls decides the
 * colours.
 */
#include "platform/glyphs.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmapCache>

namespace orv {
namespace {

// Glyphs are drawn on a square grid. A line runs through the middle of the cells it names, so that at
// 24 and 48 pixels it covers whole pixels.
constexpr int grid = 24;
// Widths are in grid cells, since the painter is scaled: at 48 pixels a line of 1.0 is 2 pixels
// wide and an accent of 1.6 is 3.2.
constexpr double line_width = 1.0;
constexpr double accent_width = 1.6;
constexpr QColor brand_blue(0x24, 0x5a, 0x96);
constexpr QColor accent_on_light(0x1f, 0x66, 0xb5);
constexpr QColor accent_on_dark(0x7d, 0xb8, 0xf5);

/// The two pens of a glyph: thin ink for the thing, a bolder accent for what happens to it.
class Sketch {
public:
    // Starts with the ink pen. The painter is held by reference and must outlive the sketch; the
    // ink is not kept, so a glyph that has changed to the accent has no call to return to it.
    Sketch(QPainter& painter, QColor ink, QColor accent) : painter_(painter), accent_(accent) {
        use_pen(ink, line_width);
    }

    void use_pen(QColor color, double width) {
        painter_.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    void use_accent(double width = accent_width) { use_pen(accent_, width); }

    void line(std::initializer_list<QPointF> points) {
        painter_.drawPolyline(points.begin(), static_cast<int>(points.size()));
    }
    void outline(std::initializer_list<QPointF> points) {
        painter_.drawPolygon(points.begin(), static_cast<int>(points.size()));
    }
    void rows(double left, double right, std::initializer_list<double> heights) {
        for (const double height : heights)
            line({{left, height}, {right, height}});
    }
    void box(QPointF from, QPointF to, double radius = 1) {
        painter_.drawRoundedRect(QRectF(from, to), radius, radius);
    }
    void circle(QPointF centre, double radius) { painter_.drawEllipse(centre, radius, radius); }
    // A line of 0.4 cells, whose round caps make it a spot about as wide as the pen.
    void dot(QPointF centre) { line({centre - QPointF(0, 0.2), centre + QPointF(0, 0.2)}); }
    void stroke(const QPainterPath& path) { painter_.drawPath(path); }
    void fill(const QPainterPath& path, QColor color) { painter_.fillPath(path, color); }

private:
    QPainter& painter_;
    QColor accent_;
};

void sheet(Sketch& sketch) {
    sketch.outline({{4, 2}, {14, 2}, {19, 7}, {19, 21}, {4, 21}});
    sketch.line({{14, 2}, {14, 7}, {19, 7}});
}

/// A sheet whose lower right corner makes room for a badge.
void badged_sheet(Sketch& sketch) {
    // The outline stays open between (19, 10) and (12, 21), so that a badge drawn there, such as
    // the plus of new_case, from 14 to 22 across and 13 to 21 down, crosses no edge.
    sketch.line({{12, 21}, {4, 21}, {4, 2}, {14, 2}, {19, 7}, {19, 10}});
    sketch.line({{14, 2}, {14, 7}, {19, 7}});
}

void new_case(Sketch& sketch) {
    badged_sheet(sketch);
    sketch.use_accent();
    sketch.line({{18, 13}, {18, 21}});
    sketch.line({{14, 17}, {22, 17}});
}

void open_case(Sketch& sketch) {
    sketch.line({{2, 19}, {2, 4}, {8, 4}, {10, 6}, {19, 6}, {19, 10}});
    sketch.use_accent();
    sketch.outline({{2.3, 19}, {5.5, 10}, {22, 10}, {18.8, 19}});
}

void save_case(Sketch& sketch) {
    sketch.outline({{3, 3}, {17, 3}, {20, 6}, {20, 20}, {3, 20}});
    sketch.line({{7, 3}, {7, 8}, {15, 8}, {15, 3}});
    sketch.line({{6, 20}, {6, 12}, {17, 12}, {17, 20}});
    sketch.use_accent();
    sketch.rows(9, 14, {16});
}

void save_listing(Sketch& sketch) {
    badged_sheet(sketch);
    sketch.rows(7, 14, {10, 13});
    sketch.rows(7, 11, {16});
    sketch.use_accent();
    sketch.line({{18, 13}, {18, 21}});
    sketch.line({{14.5, 17.5}, {18, 21}, {21.5, 17.5}});
}

void print_form(Sketch& sketch) {
    sheet(sketch);
    sketch.rows(13, 16, {11, 17});
    sketch.use_accent(line_width);
    sketch.box({7, 9}, {11, 13}, 0);
    sketch.box({7, 15}, {11, 19}, 0);
}

void print(Sketch& sketch) {
    sketch.line({{6, 8}, {6, 3}, {17, 3}, {17, 8}});
    sketch.line({{6, 17}, {2, 17}, {2, 8}, {21, 8}, {21, 17}, {17, 17}});
    sketch.box({6, 13}, {17, 21}, 0);
    sketch.use_accent(line_width);
    sketch.rows(9, 14, {16, 18});
}

void printer_setup(Sketch& sketch) {
    // The printer of print(), broken off at (21, 11) and (11, 21): the gear reaches 4.1 cells from
    // its hub, so to 13.4 at its left and top, and needs that corner empty.
    sketch.line({{6, 8}, {6, 3}, {17, 3}, {17, 8}});
    sketch.line({{6, 17}, {2, 17}, {2, 8}, {21, 8}, {21, 11}});
    sketch.line({{11, 13}, {6, 13}, {6, 21}, {11, 21}});
    sketch.use_accent();
    constexpr QPointF hub(17.5, 17.5);
    sketch.circle(hub, 2.6);
    // Eight teeth, 45 degrees apart. The direction is a unit vector, so each tooth runs from 3 to
    // 4.1 cells from the hub, just outside the circle of 2.6.
    for (int angle = 0; angle < 360; angle += 45) {
        const QPointF direction = QLineF::fromPolar(1, angle).p2();
        sketch.line({hub + 3 * direction, hub + 4.1 * direction});
    }
}

void margins(Sketch& sketch) {
    sketch.box({3, 2}, {20, 21});
    sketch.rows(12, 17, {7, 10, 13, 16});
    sketch.use_accent();
    sketch.line({{9, 5}, {9, 18}});
    sketch.use_accent(line_width);
    sketch.line({{5, 9.5}, {7, 11.5}, {5, 13.5}});
}

void wage_deductions(Sketch& sketch) {
    sketch.line({{11, 16}, {2, 16}, {2, 4}, {21, 4}, {21, 11}});
    sketch.circle({11.5, 10}, 2.7);
    sketch.dot({5.5, 10});
    sketch.dot({17.5, 10});
    sketch.use_accent();
    sketch.line({{14.5, 21}, {21.5, 14}});
    sketch.circle({15.3, 15}, 1.2);
    sketch.circle({20.7, 20}, 1.2);
}

void example(Sketch& sketch) {
    sketch.circle({11.5, 11.5}, 9.5);
    sketch.use_accent();
    QPainterPath hook({8.5, 9});
    hook.cubicTo({8.5, 5.2}, {14.5, 5.2}, {14.5, 9});
    hook.cubicTo({14.5, 11.2}, {11.5, 11.2}, {11.5, 13.5});
    sketch.stroke(hook);
    sketch.dot({11.5, 16.8});
}

void quit(Sketch& sketch) {
    // The right side is open between 7 and 17, and the arrow passes through that gap at 12.
    sketch.line({{14, 7}, {14, 3}, {3, 3}, {3, 21}, {14, 21}, {14, 17}});
    sketch.use_accent();
    sketch.line({{9, 12}, {21, 12}});
    sketch.line({{17.5, 8.5}, {21, 12}, {17.5, 15.5}});
}

void calculator(Sketch& sketch) {
    sketch.box({4, 2}, {20, 21}, 2);
    for (const double row : {12, 15, 18}) {
        for (const double column : {7, 11, 15})
            sketch.rows(column, column + 2, {row});
    }
    sketch.use_accent(line_width);
    sketch.box({7, 5}, {17, 9}, 0);
}

void back(Sketch& sketch) {
    sketch.use_accent();
    QPainterPath turn({4, 9});
    turn.lineTo(14, 9);
    turn.cubicTo({21.5, 9}, {21.5, 19}, {14, 19});
    turn.lineTo(8, 19);
    sketch.stroke(turn);
    sketch.line({{8.5, 4.5}, {4, 9}, {8.5, 13.5}});
}

void show_input(Sketch& sketch) {
    sketch.box({2, 6}, {22, 18}, 1.5);
    // Ten keys, each one cell wide. The half cell centres the rows: they span 5.5 to 18.5, and the
    // box 2 to 22, both about 12.
    for (const double row : {9, 12}) {
        for (const double column : {5, 8, 11, 14, 17})
            sketch.rows(column + 0.5, column + 1.5, {row});
    }
    sketch.use_accent();
    sketch.rows(8, 16, {15});
}

void show_results(Sketch& sketch) {
    sheet(sketch);
    sketch.use_accent();
    sketch.line({{14.5, 10}, {8, 10}, {11.5, 14}, {8, 18}, {14.5, 18}});
}

void clear(Sketch& sketch) {
    sketch.outline({{2, 12}, {8, 5}, {21, 5}, {21, 19}, {8, 19}});
    sketch.use_accent();
    sketch.line({{11, 9}, {17, 15}});
    sketch.line({{17, 9}, {11, 15}});
}

void journal(Sketch& sketch) {
    sketch.box({5, 2}, {20, 21}, 1.5);
    sketch.rows(3, 7, {6, 10, 14, 18});
    sketch.use_accent();
    sketch.rows(10.5, 16.5, {7, 11});
}

void more(Sketch& sketch) {
    sketch.line({{6, 7}, {11, 12}, {6, 17}});
    sketch.line({{13, 7}, {18, 12}, {13, 17}});
}

/// A white paragraph sign on a blue tile, whatever the palette.
void application(Sketch& sketch) {
    // With the half-cell shift of paint, the tile runs from 1 to 23 on the grid, which leaves one
    // cell free on each side.
    QPainterPath tile;
    tile.addRoundedRect(QRectF(0.5, 0.5, 22, 22), 5, 5);
    sketch.fill(tile, brand_blue);

    // The lower half of the sign is the upper one, turned about the middle.
    QPainterPath half({14.4, 5.6});
    half.cubicTo({12.8, 3.4}, {8.7, 4}, {8.7, 6.5});
    half.cubicTo({8.7, 9.4}, {15, 9.4}, {15, 12.3});
    half.cubicTo({15, 13.4}, {14, 14.1}, {12.9, 14.3});
    sketch.use_pen(Qt::white, accent_width);
    sketch.stroke(half);
    // The rotation applies first and the shift second, so (x, y) becomes (23 - x, 23 - y): the
    // start at (14.4, 5.6) lands on (8.6, 17.4). The fixed point (11.5, 11.5) is the middle of the
    // tile.
    sketch.stroke(QTransform().translate(23, 23).rotate(180).map(half));
}

void draw(Sketch& sketch, Glyph glyph) {
    // clang-format off
    switch (glyph) {
    case Glyph::new_case: return new_case(sketch);
    case Glyph::open_case: return open_case(sketch);
    case Glyph::save_case: return save_case(sketch);
    case Glyph::save_listing: return save_listing(sketch);
    case Glyph::print_form: return print_form(sketch);
    case Glyph::print: return print(sketch);
    case Glyph::printer_setup: return printer_setup(sketch);
    case Glyph::margins: return margins(sketch);
    case Glyph::wage_deductions: return wage_deductions(sketch);
    case Glyph::example: return example(sketch);
    case Glyph::quit: return quit(sketch);
    case Glyph::calculator: return calculator(sketch);
    case Glyph::back: return back(sketch);
    case Glyph::show_input: return show_input(sketch);
    case Glyph::show_results: return show_results(sketch);
    case Glyph::clear: return clear(sketch);
    case Glyph::journal: return journal(sketch);
    case Glyph::more: return more(sketch);
    case Glyph::application: return application(sketch);
    }
    // clang-format on
}

Sketch sketch_in_palette(QPainter& painter, QIcon::Mode mode) {
    const QPalette palette = QApplication::palette();
    const QColor ink = palette.color(QPalette::Active, QPalette::ButtonText);
    const QColor paper = palette.color(QPalette::Active, QPalette::Button);
    if (mode == QIcon::Disabled) {
        // Two parts ink to three parts button: ink of lightness 0 on a button of 240 gives 144.
        // Both pens get this grey, so a disabled glyph has no accent.
        const int level = (2 * ink.lightness() + 3 * paper.lightness()) / 5;
        const QColor faded(level, level, level);
        return {painter, faded, faded};
    }
    // Ink lighter than the button means a dark palette, which takes the light accent.
    return {painter, ink, ink.lightness() > paper.lightness() ? accent_on_dark : accent_on_light};
}

class GlyphEngine : public QIconEngine {
public:
    explicit GlyphEngine(Glyph glyph) : glyph_(glyph) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // The largest square that fits, centred: in 32 by 24 pixels the side is 24 and the drawing
        // starts 4 pixels from the left.
        const double side = std::min(rect.width(), rect.height());
        // The caller's painter gets back its pen, brush and transform, which all change below.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Outlines and boxes stay hollow; the application tile brings its own brush through fill.
        painter->setBrush(Qt::NoBrush);
        // Each step works in the coordinates set by the one before, so their order counts: the
        // last shift is half a cell, not half a pixel. It moves a line at 4 to 4.5, where at 24
        // pixels it covers exactly the pixel from 4 to 5.
        painter->translate(QRectF(rect).center() - QPointF(side, side) / 2);
        painter->scale(side / grid, side / grid);
        painter->translate(0.5, 0.5);
        Sketch sketch = sketch_in_palette(*painter, mode);
        draw(sketch, glyph_);
        painter->restore();
    }

    /// Drawn once for each size, mode and palette: a window asks for its icon twice as it is made, and a
    /// button for its glyph at every repaint.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // The state is left out of the key because paint ignores it. The palette's cache key is in
        // it, so that a changed palette does not get pictures in the old colours.
        const QString key = QStringLiteral("orv_glyph_%1_%2x%3_%4_%5")
                                .arg(static_cast<int>(glyph_))
                                .arg(size.width())
                                .arg(size.height())
                                .arg(static_cast<int>(mode))
                                .arg(QApplication::palette().cacheKey());
        QPixmap picture;
        if (QPixmapCache::find(key, &picture))
            return picture;
        picture = QPixmap(size);
        // A new QPixmap has undefined contents, and a glyph covers only part of it.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, picture.rect(), mode, state);
        painter.end();
        QPixmapCache::insert(key, picture);
        return picture;
    }

    /// The sizes that a window manager is offered: few, since each is drawn for every window that opens.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {{32, 32}, {96, 96}}; }

    // The glyph is all the state an engine has, so a copy needs nothing else.
    QIconEngine* clone() const override { return new GlyphEngine(glyph_); }

private:
    Glyph glyph_;
};

} // namespace

QIcon glyph_icon(Glyph glyph) {
    return QIcon(new GlyphEngine(glyph));
}

} // namespace orv
