#include "platform/glyphs.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>

namespace {

// Large enough for a launcher's grid; the menu scales it down.
constexpr int side = 256;

} // namespace

/// Writes the program's window icon to the PNG file that the application menu shows beside its entry.
int main(int argc, char** argv) {
    if (argc != 2)
        return EXIT_FAILURE;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    QImage picture(side, side, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    orv::glyph_icon(orv::Glyph::application).paint(&painter, picture.rect());
    painter.end();
    return picture.save(QString::fromLocal8Bit(argv[1]), "PNG") ? EXIT_SUCCESS : EXIT_FAILURE;
}
