#include "platform/focus_frame.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace orv {

void paint_focus_frame(QAbstractScrollArea& area) {
    if (!area.hasFocus())
        return;
    QStyleOptionFocusRect option;
    option.initFrom(&area);
    option.backgroundColor = area.palette().color(area.backgroundRole());
    QPainter painter(&area);
    area.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &area);
}

} // namespace orv
