#include "platform/screen_room.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

/// Where the program last put a window with its title bar on the screen: the place of its contents, as a
/// property.
constexpr char chosen_place[] = "orvanta_chosen_place";
/// Set while the program has put a window somewhere before its frame was known, as it does when it shows
/// the window, and neither the window manager nor the user has moved it since: the next place that the
/// window manager reports answers that request, and may be wrong.
constexpr char placed_unframed[] = "orvanta_placed_unframed";

/// While the window manager is still making a frame, the margins can come out negative.
bool has_frame(const QWindow& window) {
    const QMargins frame = window.frameMargins();
    return window.isVisible() && !frame.isNull() &&
           std::min({frame.left(), frame.top(), frame.right(), frame.bottom()}) >= 0 &&
           (window.type() == Qt::Window || window.type() == Qt::Dialog);
}

QRect available_area(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

/// Holds the part of a window that would not fit the screen. It is as large as the part, within the room
/// it is given, and scrolls it where it needs more; the buttons beside it stay in view.
class FieldScroller : public QScrollArea {
public:
    explicit FieldScroller(QSize room) : room_(room) {
        setObjectName("FieldScroller");
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
    }

    QSize sizeHint() const override {
        if (!widget())
            return room_;
        const QSize least = widget()->minimumSizeHint().expandedTo(widget()->minimumSize());
        const QSize wanted = widget()->sizeHint().expandedTo(least);
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        QSize shown = wanted.boundedTo(room_);
        // A scroll bar takes its room from the other side.
        if (least.height() > shown.height())
            shown.setWidth(std::min(wanted.width() + bar, room_.width()));
        if (least.width() > shown.width() - (least.height() > shown.height() ? bar : 0))
            shown.setHeight(std::min(shown.height() + bar, room_.height()));
        return shown;
    }

    QSize minimumSizeHint() const override { return sizeHint(); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }

private:
    QSize room_;
};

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

namespace {

/// The height of the window's title bar and upper frame: the frame's own where it is known, since the
/// estimate's spare pixel would move a window that lies right.
int frame_top(const QWidget& window) {
    const QWindow* own = window.windowHandle();
    return own && has_frame(*own) ? own->frameMargins().top() : frame_margins(window).top();
}

/// The window's own place, not `pos()`: that is the frame's only once Qt knows the frame.
bool title_bar_lies_in(const QRect& area, const QWidget& window) {
    return window.geometry().top() - frame_top(window) >= area.top();
}

} // namespace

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

void note_place(QWidget& window) {
    if (const QWindow* own = window.windowHandle(); !own || !has_frame(*own))
        window.setProperty(placed_unframed, true);
    if (const QRect area = available_area(window); !area.isEmpty() && title_bar_lies_in(area, window))
        window.setProperty(chosen_place, window.geometry().topLeft());
}

void note_user_in(QWidget& window) {
    window.setProperty(placed_unframed, {});
}

void keep_title_bar_on_screen(QWidget& window) {
    const bool answers_unframed_place = window.property(placed_unframed).isValid();
    window.setProperty(placed_unframed, {});
    const QRect area = available_area(window);
    if (area.isEmpty() || title_bar_lies_in(area, window))
        return;
    const QRect placed = window.geometry();
    // A window that the window manager misplaced as it framed it goes back to where the program put it,
    // over its opener for instance, rather than into the corner. One that the user has moved keeps its left
    // edge, and only its title bar comes down.
    const QVariant chosen = window.property(chosen_place);
    window.setGeometry(QRect(answers_unframed_place && chosen.isValid()
                                 ? chosen.toPoint()
                                 : QPoint(placed.left(), area.top() + frame_top(window)),
                             placed.size()));
}

QScrollArea* scroll_to_fit(QWidget& window, QWidget& part) {
    const QSize spare = room_on_screen(window) - window.size();
    if (spare.width() >= 0 && spare.height() >= 0)
        return nullptr;
    const int line = window.fontMetrics().height();
    const QSize room = (part.size() + spare).expandedTo({line, line});
    QLayout* layout = part.parentWidget() ? part.parentWidget()->layout() : nullptr;
    if (!layout)
        return nullptr;
    // Moving the part takes the focus from it.
    QWidget* focused = window.focusWidget();
    auto* scroller = new FieldScroller(room);
    // Where the width has room, a pixel lost to rounding under a fractional scale brings no scroll bar.
    const int least_width = std::max(part.minimumSizeHint().width(), part.minimumWidth());
    if (least_width + scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller) <=
        room.width())
        scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    delete layout->replaceWidget(&part, scroller);
    scroller->setWidget(&part);
    // A widget added to a window that is shown already would be shown only later, and a layout leaves out
    // what is hidden.
    scroller->show();
    window.layout()->activate();
    window.resize(window.sizeHint());
    if (focused)
        focused->setFocus();
    return scroller;
}

} // namespace orv
