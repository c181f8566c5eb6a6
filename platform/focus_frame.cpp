/*
 * Paints the style's text field frame, in its sunken state, over a scroll area while that area has
 * the keyboard focus, and otherwise paints nothing.
 */
#include "platform/focus_frame.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QStyleOptionFrame>

namespace orv {

void paint_focus_frame(QAbstractScrollArea& area) {
    if (!area.hasFocus())
        return;
    QStyleOptionFrame frame;
    frame.initFrom(&area);
    frame.lineWidth = area.frameWidth();
    frame.state |= QStyle::State_Sunken;
    QPainter painter(&area);
    area.style()->drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &painter, &area);
}

} // namespace orv
