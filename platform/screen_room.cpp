#include "platform/screen_room.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

bool has_frame(const QWindow& window) {
    return window.isVisible() && !window.frameMargins().isNull() &&
           (window.type() == Qt::Window || window.type() == Qt::Dialog);
}

QRect available_area(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

QMargins frame_margins(const QWidget& window) {
    // Under a fractional scale the frame's width in the window's pixels is rounded: a pixel more keeps the
    // frame within the screen.
    const qreal scale = window.devicePixelRatioF();
    const int rounding = scale == std::trunc(scale) ? 0 : 1;
    if (const QWindow* own = window.windowHandle(); own && has_frame(*own))
        return own->frameMargins() + QMargins(rounding, rounding, rounding, rounding);
    // A window manager gives its windows and dialogs like frames; those that can be resized have wider edges.
    QMargins widest;
    for (const QWindow* other : QGuiApplication::topLevelWindows()) {
        if (!has_frame(*other))
            continue;
        const QMargins frame = other->frameMargins();
        widest = {std::max(widest.left(), frame.left()), std::max(widest.top(), frame.top()),
                  std::max(widest.right(), frame.right()), std::max(widest.bottom(), frame.bottom())};
    }
    if (!widest.isNull())
        return widest + QMargins(rounding, rounding, rounding, rounding);
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const int line = QFontMetrics(font).height();
    const int border = line / 4;
    return {border, line + 2 * border, border, border};
}

QSize room_on_screen(const QWidget& window) {
    return available_area(window).size().shrunkBy(frame_margins(window));
}

bool is_kept_on_screen(const QWidget& window) {
    const Qt::WindowType type = window.windowType();
    return window.isWindow() && window.isVisible() && (type == Qt::Window || type == Qt::Dialog) &&
           (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) == 0;
}

void keep_on_screen(QWidget& window) {
    const QRect area = available_area(window);
    if (area.isEmpty())
        return;
    // A window's position is that of its frame.
    QRect framed(window.pos(), window.size().grownBy(frame_margins(window)));
    // The far edges first: where the window cannot fit, its title bar stays in view.
    if (framed.right() > area.right())
        framed.moveRight(area.right());
    if (framed.bottom() > area.bottom())
        framed.moveBottom(area.bottom());
    if (framed.left() < area.left())
        framed.moveLeft(area.left());
    if (framed.top() < area.top())
        framed.moveTop(area.top());
    if (framed.topLeft() != window.pos())
        window.move(framed.topLeft());
}

} // namespace orv
