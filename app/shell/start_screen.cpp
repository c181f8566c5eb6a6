#include "app/shell/start_screen.h"

#include "app/shell/about_panel.h"
#include "app/shell/start_picture.h"
#include "app/store/case_store.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/messages.h"

#include <QBoxLayout>
#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

#include <cstdlib>

namespace orv {
namespace {

/// The tiles fill the first column, leave this many free, and fill the rest.
constexpr int free_columns = 8;
constexpr double opacity_on_dark = 0.4;

/// The smallest screen that every window fits.
constexpr QSize smallest_screen(1280, 720);

/// The first column and the free ones fit the smallest screen, so no tile widens the window.
bool fits_start_screen(QSize tile) {
    return tile.width() * (1 + free_columns) <= smallest_screen.width() &&
           tile.height() <= smallest_screen.height();
}

template <typename Number> qint64 number_at(const QByteArray& bytes, qsizetype offset) {
    return bytes.size() < offset + qsizetype{sizeof(Number)}
               ? 0
               : qFromLittleEndian<Number>(bytes.data() + offset);
}

/// Whether the file reaches as far as its header says that its pixels do. A bitmap cut short would be
/// drawn with its missing rows blank.
bool holds_every_pixel(const QByteArray& bytes) {
    constexpr qint64 core_header_size = 12;
    constexpr qint64 uncompressed = 0;
    constexpr qint64 bit_fields = 3;

    const qint64 pixels_offset = number_at<quint32>(bytes, 10);
    const bool is_core = number_at<quint32>(bytes, 14) == core_header_size;
    const qint64 width = is_core ? number_at<quint16>(bytes, 18) : number_at<qint32>(bytes, 18);
    const qint64 height = is_core ? number_at<quint16>(bytes, 20) : std::abs(number_at<qint32>(bytes, 22));
    const qint64 bits_per_pixel = number_at<quint16>(bytes, is_core ? 24 : 28);
    const qint64 compression = is_core ? uncompressed : number_at<quint32>(bytes, 30);
    // Each row takes whole 32-bit words; a compressed bitmap gives its size itself.
    const qint64 pixels_size = compression == uncompressed || compression == bit_fields
                                   ? (width * bits_per_pixel + 31) / 32 * 4 * height
                                   : number_at<quint32>(bytes, 34);
    return pixels_offset + pixels_size <= bytes.size();
}

QPixmap load_bitmap(const QString& name) {
    QPixmap bitmap;
    run_guarded([&] {
        QByteArray bytes = read_file(program_file(name));
        QBuffer file(&bytes);
        QImageReader reader(&file, "bmp");
        // Guessing the format would load every image plug-in of the desktop.
        reader.setAutoDetectImageFormat(false);
        // The header's size is checked first, so that no claimed size takes the memory for it.
        if (fits_start_screen(reader.size()) && holds_every_pixel(bytes))
            bitmap = QPixmap::fromImageReader(&reader);
        if (bitmap.isNull() || !fits_start_screen(bitmap.size()))
            throw Error("Die Datei " + program_file(name) + " enthält kein gültiges Bild");
    });
    return bitmap;
}

} // namespace

StartScreen::StartScreen()
    : normal_bitmap_(load_bitmap("paragr2.BMP")), shaded_bitmap_(load_bitmap("grau.BMP")),
      row_(new QHBoxLayout(this)), picture_(new StartPicture) {
    // It holds the focus so that no stray Enter presses a tool button.
    setFocusPolicy(Qt::ClickFocus);

    row_->setContentsMargins(normal_bitmap_.width(), 0, 0, 0);
    row_->setSpacing(0);
    add_panel(*picture_);
    row_->addStretch();
}

void StartScreen::add_panel(QWidget& panel) {
    if (!normal_bitmap_.isNull())
        panel.setMaximumWidth(free_columns * normal_bitmap_.width());
    row_->insertWidget(row_->count() - 1, &panel, 1);
}

void StartScreen::set_shaded(bool shaded) {
    shaded_ = shaded;
    repaint();
}

void StartScreen::show_about() {
    // Made only now, since the start does not show it.
    if (!about_) {
        about_ = new AboutPanel([this] { show_picture(); });
        add_panel(*about_);
    }
    picture_->hide();
    about_->show();
    about_->setFocus();
}

void StartScreen::show_picture() {
    setFocus();
    if (about_)
        about_->hide();
    picture_->show();
}

// It shows no sign of the focus, so gaining or losing it needs no repainting.
void StartScreen::focusInEvent(QFocusEvent*) {}

void StartScreen::focusOutEvent(QFocusEvent*) {}

void StartScreen::draw_ahead() {
    picture_->draw_ahead();
}

void StartScreen::paintEvent(QPaintEvent*) {
    bitmap_malen(shaded_ ? shaded_bitmap_ : normal_bitmap_);
}

void StartScreen::bitmap_malen(const QPixmap& bitmap) {
    if (bitmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (palette().window().color().lightness() < palette().windowText().color().lightness())
        painter.setOpacity(opacity_on_dark);
    // Tile by tile: a tiled fill of the whole column would start helper threads for its rows.
    const int right = (1 + free_columns) * bitmap.width();
    for (int y = 0; y < height(); y += bitmap.height()) {
        painter.drawPixmap(0, y, bitmap);
        for (int x = right; x < width(); x += bitmap.width())
            painter.drawPixmap(x, y, bitmap);
    }
}

} // namespace orv
