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

void draw_page(QPainter& painter, const Page& page) {
    constexpr double scale = cell_width / advance_pixels;
    painter.save();
    painter.setFont(typewriter_font());
    painter.setPen(Qt::black);
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.scale(scale, scale);
    for (const auto& [top_left, text] : page)
        painter.drawText(QPointF(top_left) / scale + QPointF(0, ascent_pixels), text);
    painter.restore();
}

} // namespace orv
