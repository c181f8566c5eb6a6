/*
 * Checks that one and the same icon follows the application's palette when it is drawn again, and
 * that its disabled form has another colour.
 */
#include "platform/glyphs.h"

#include <QApplication>
#include <QPalette>
#include <QScopeGuard>
#include <gmock/gmock.h>

namespace orv {
namespace {

/// The colour of the first opaque pixel: the glyphs draw their ink lines through whole pixels at 24.
QColor ink_of(const QPixmap& glyph) {
    const QImage image = glyph.toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() == 255)
                return image.pixelColor(x, y);
        }
    }
    // Without an opaque pixel the colour is invalid and equals no palette colour.
    return {};
}

TEST(Glyph, IsDrawnAfreshInANewPaletteAndForEachMode) {
    const QIcon glyph = glyph_icon(Glyph::quit);
    const QColor ink = ink_of(glyph.pixmap(24));
    EXPECT_EQ(ink, QApplication::palette().color(QPalette::ButtonText));
    EXPECT_NE(ink_of(glyph.pixmap(24, QIcon::Disabled)), ink);

    // The palette is the whole program's, so it is put back however the test ends.
    const auto restore = qScopeGuard([usual = QApplication::palette()] { QApplication::setPalette(usual); });
    QPalette red = QApplication::palette();
    red.setColor(QPalette::ButtonText, Qt::red);
    QApplication::setPalette(red);
    EXPECT_EQ(ink_of(glyph.pixmap(24)), QColor(Qt::red));
}

} // namespace
} // namespace orv
