#pragma once

#include <QEvent>

class QAbstractScrollArea;

namespace orv {

/// Draws the focus of a scroll area over its frame, as the style marks that of a text field. Qt's own
/// styles give a scroll area's frame no such mark, so a preview or text pane with the focus looked like
/// one without it.
void paint_focus_frame(QAbstractScrollArea& area);

/// A scroll area that shows its focus.
template <typename Area> class FocusFramed : public Area {
protected:
    using Area::Area;

    bool event(QEvent* event) override {
        const bool handled = Area::event(event);
        if (event->type() == QEvent::Paint)
            paint_focus_frame(*this);
        return handled;
    }
};

} // namespace orv
