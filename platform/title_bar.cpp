#include "platform/title_bar.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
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
    QLayout* content = window.layout();
    // Where the layout fixes the size, only an item within it can make room. A box fixes its size to its
    // layout by itself, whenever it lays itself out.
    if (content &&
        (content->sizeConstraint() == QLayout::SetFixedSize || qobject_cast<QMessageBox*>(&window))) {
        const QMargins margins = content->contentsMargins();
        auto* room = new QSpacerItem(needed - margins.left() - margins.right(), 0, QSizePolicy::Fixed,
                                     QSizePolicy::Fixed);
        if (auto* grid = qobject_cast<QGridLayout*>(content))
            grid->addItem(room, grid->rowCount(), 0, 1, grid->columnCount());
        else
            content->addItem(room);
    } else if (window.minimumWidth() == window.maximumWidth()) {
        if (window.width() < needed) {
            window.setFixedSize(needed, content && content->hasHeightForWidth()
                                            ? content->totalHeightForWidth(needed)
                                            : window.height());
        }
    } else {
        window.setMinimumWidth(std::max(window.minimumWidth(), needed));
    }
}

} // namespace orv
