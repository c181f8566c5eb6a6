#include "platform/page.h"

#include <QPainter>

namespace orv {
namespace {

// The proportions of Courier New. The font is taken large and scaled down, so that no device
// rounds its metrics to whole pixels.
constexpr int em_pixels = 100;
constexpr double advance_pixels = 60;
constexpr double ascent_pixels = 83.25;

QFont typewriter_font() {
    QFont font({"Courier New", "Liberation Mono"});
    font.setStyleHint(QFont::Monospace);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(em_pixels);
    return font;
}

} // namespace

QRectF box_of(const PlacedText& placed) {
    qsizetype length = placed.text.size();
    while (length > 0 && placed.text[length - 1] == ' ')
        --length;
    return {QPointF(placed.top_left),
            QSizeF(static_cast<double>(length) * cell_width, cell_height) * placed.size};
}

void draw_page(QPainter& painter, const Page& page) {
    painter.save();
    painter.setFont(typewriter_font());
    painter.setPen(Qt::black);
    painter.setLayoutDirection(Qt::LeftToRight);
    const QTransform page_units = painter.worldTransform();
    for (const auto& [top_left, text, size] : page) {
        const double scale = cell_width / advance_pixels * size;
        painter.setWorldTransform(QTransform::fromScale(scale, scale) * page_units);
        painter.drawText(QPointF(top_left) / scale + QPointF(0, ascent_pixels), text);
    }
    painter.restore();
}

} // namespace orv
