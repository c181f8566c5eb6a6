#include "platform/title_bar.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

namespace orv {
namespace {

// The icon, the buttons to minimise, maximise and close, and a margin at either end, each about as
// wide as the bar is high.
constexpr int title_bar_items = 6;

} // namespace

// Window managers mostly set titles in bold, at most a little larger than the desktop's own font.
int title_bar_width(const QString& title) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + title_bar_items * metrics.height();
}

void make_room_for_title(QWidget& window) {
    const int needed = title_bar_width(window.windowTitle());
    auto* frame = qobject_cast<QBoxLayout*>(window.layout());
    if (frame && frame->sizeConstraint() == QLayout::SetFixedSize) {
        // The layout fixes the size, so only an item within it can make room.
        const QMargins margins = frame->contentsMargins();
        frame->addSpacerItem(new QSpacerItem(needed - margins.left() - margins.right(), 0, QSizePolicy::Fixed,
                                             QSizePolicy::Fixed));
    } else if (window.minimumWidth() == window.maximumWidth()) {
        if (window.width() < needed) {
            const QLayout* content = window.layout();
            window.setFixedSize(needed, content && content->hasHeightForWidth()
                                            ? content->totalHeightForWidth(needed)
                                            : window.height());
        }
    } else {
        window.setMinimumWidth(std::max(window.minimumWidth(), needed));
    }
}

} // namespace orv
