/*
 * Draws the start picture into a pixmap and copies that to the screen whenever the widget is
 * painted. `draw_ahead()` compares the pixmap with the present size, palette and font and redraws
 * only on a difference, so calling it before the first paint takes the work out of that paint. The
 * helpers all draw in canvas units, on a painter already moved and scaled, and mix most of their
 * colours from the palette through `Tints`.
 */
#include "app/shell/start_picture.h"

#include "platform/glyphs.h"

#include <QPainter>

#include <algorithm>

namespace orv {
namespace {

// The picture is drawn on a canvas of this size, with the origin in its middle.
constexpr QSizeF canvas(640, 480);
// The picture stops growing at 1024 by 768; a larger widget just shows more ground around it.
constexpr double largest_scale = 1.6;
// Centred on the origin, so that a rotation turns the sheet about its own middle.
constexpr QRectF sheet(-100, -132, 200, 264);
// Moves the sheets up to leave room for the captions: the upright one then spans -190 to 74, and
// the tilted ones end near 103, above the first caption's box at 112.
constexpr QPointF sheet_centre(0, -58);
constexpr QColor blue(0x4a, 0x82, 0xc4);

/// The colours of the picture, all between the panel's ground and its text or the product's blue.
struct Tints {
    QColor ground;
    QColor text;

    // A share of 0 gives the ground and 1 the full colour. With black text on white, `ink(0.3F)`
    // is a grey of 0.7; with light text on a dark ground, the same share gets lighter instead.
    QColor towards(QColor colour, float share) const {
        const auto mix = [share](float from, float to) { return from + (to - from) * share; };
        return QColor::fromRgbF(mix(ground.redF(), colour.redF()), mix(ground.greenF(), colour.greenF()),
                                mix(ground.blueF(), colour.blueF()));
    }
    QColor ink(float share) const { return towards(text, share); }
    QColor accent(float share) const { return towards(blue, share); }
};

// Leaves its pen set on the painter, so whoever draws a shape next has to choose a pen first.
void stroke(QPainter& painter, QColor colour, double width, std::initializer_list<QPointF> points) {
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points.begin(), static_cast<int>(points.size()));
}

void draw_sheet(QPainter& painter, const Tints& tints, double angle, QPointF offset, QColor paper) {
    painter.save();
    // Moved first and then rotated, so that the offset is not turned along with the sheet.
    painter.translate(offset);
    painter.rotate(angle);
    // A pen of width 0 stays one pixel wide at any scale.
    painter.setPen(QPen(tints.ink(0.3F), 0));
    painter.setBrush(paper);
    painter.drawRoundedRect(sheet, 7, 7);
    painter.restore();
}

/// Five rows of a label and a boxed amount.
void draw_entries(QPainter& painter, const Tints& tints) {
    constexpr struct {
        double label;
        double amount;
    } rows[] = {{70, 34}, {52, 22}, {78, 28}, {44, 16}, {62, 26}};
    constexpr double row_pitch = 25;

    // With a pitch of 25 the rows lie at -50, -25, 0, 25 and 50, clear of the rule at 74.
    double y = -50;
    for (const auto& row : rows) {
        stroke(painter, tints.ink(0.2F), 4, {{-76, y}, {-76 + row.label, y}});
        // Without this, the pen of the last stroke would outline the box.
        painter.setPen(Qt::NoPen);
        painter.setBrush(tints.accent(0.14F));
        painter.drawRoundedRect(QRectF(20, y - 9, 58, 18), 3, 3);
        // Amounts end at 70 and grow to the left, as figures in a column do: the first runs from
        // 36 to 70, inside its box from 20 to 78.
        stroke(painter, tints.accent(0.7F), 4, {{70 - row.amount, y}, {70, y}});
        y += row_pitch;
    }
}

void draw_return(QPainter& painter, const Tints& tints) {
    // Painted from back to front. The upright sheet comes last and, filled with the ground colour,
    // covers the middle of the tilted ones.
    draw_sheet(painter, tints, -8, {-44, 16}, tints.ink(0.04F));
    draw_sheet(painter, tints, 8, {44, 16}, tints.ink(0.02F));
    draw_sheet(painter, tints, 0, {}, tints.ground);

    glyph_icon(Glyph::application).paint(&painter, QRect(-80, -114, 40, 40));
    stroke(painter, tints.ink(0.55F), 6, {{-28, -101}, {54, -101}});
    stroke(painter, tints.ink(0.2F), 4, {{-29, -86}, {22, -86}});
    draw_entries(painter, tints);

    stroke(painter, tints.ink(0.4F), 1.2, {{-78, 74}, {78, 74}});
    stroke(painter, tints.ink(0.55F), 5, {{-76, 93}, {-24, 93}});
    stroke(painter, tints.accent(1), 5, {{32, 93}, {70, 93}});
    for (const double y : {104, 108})
        stroke(painter, tints.ink(0.4F), 1.2, {{24, y}, {78, y}});
}

void draw_tick(QPainter& painter, const Tints& tints) {
    constexpr QPointF centre(116, 108);
    // The disc overlaps the sheet's lower right corner, and a ring in the ground colour sets it
    // off.
    painter.setPen(QPen(tints.ground, 4));
    painter.setBrush(blue);
    painter.drawEllipse(centre, 27, 27);
    stroke(painter, Qt::white, 4.5,
           {centre + QPointF(-11, 1), centre + QPointF(-3, 9), centre + QPointF(11, -8)});
}

void draw_caption(QPainter& painter, QColor colour, int size, double y, const QString& text) {
    QFont font = painter.font();
    // The size is in canvas units, so the text scales with the picture. The box below is centred
    // on `y`: size 34 at 146 spans 112 to 180.
    font.setPixelSize(size);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRectF(-canvas.width() / 2, y - size, canvas.width(), 2 * size), Qt::AlignCenter, text);
}

} // namespace

StartPicture::StartPicture() {
    setObjectName("Panel5");
    setAccessibleName("Orvanta Plus");
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void StartPicture::draw_ahead() {
    // Counted in device pixels, so a move to a screen of another density also causes a redraw: 800
    // by 600 at a ratio of 2 needs 1600 by 1200.
    const QSize pixels = size() * devicePixelRatio();
    if (drawing_.size() == pixels && palette_of_drawing_ == palette().cacheKey() &&
        font_of_drawing_ == font())
        return;
    drawing_ = QPixmap(pixels);
    // Lets the painter work in the widget's coordinates while it fills all the device pixels.
    drawing_.setDevicePixelRatio(devicePixelRatio());
    drawing_.fill(palette().color(QPalette::Base));
    palette_of_drawing_ = palette().cacheKey();
    font_of_drawing_ = font();

    const Tints tints{palette().color(QPalette::Base), palette().color(QPalette::Text)};
    // The tighter side decides, so the whole canvas fits: 960 by 600 allows 1.5 across but 1.25
    // down, and 1.25 is used.
    const double scale = std::min({width() / canvas.width(), height() / canvas.height(), largest_scale});
    QPainter painter(&drawing_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(QRectF(rect()).center());
    painter.scale(scale, scale);
    // Both captions are placed from the canvas's middle, so they must come before the origin moves
    // to the sheets.
    draw_caption(painter, tints.ink(0.85F), 34, 146, "Orvanta Plus");
    draw_caption(painter, tints.ink(0.6F), 15, 183, "Einkommensteuer 1996");

    painter.translate(sheet_centre);
    draw_return(painter, tints);
    draw_tick(painter, tints);
}

void StartPicture::paintEvent(QPaintEvent*) {
    draw_ahead();
    QPainter(this).drawPixmap(0, 0, drawing_);
}

} // namespace orv
