#pragma once

#include <QMargins>
#include <QSize>

class QScrollArea;
class QWidget;

namespace orv {

/// What the window manager's frame takes around the window: its own once it is shown, else that of
/// another window, else a title bar above and a thin border around.
QMargins frame_margins(const QWidget& window);

/// The largest size that the window can take with its frame on its screen's available area.
QSize room_on_screen(const QWidget& window);

/// Where the window with its frame would be larger than its screen's available area, puts the part, a
/// widget of its layout, into a scroll area that takes what room is left, and returns that; else nothing.
QScrollArea* scroll_to_fit(QWidget& window, QWidget& part);

/// Moves the window so that its frame lies on its screen's available area. Where it cannot fit, its title
/// bar and left edge stay in view.
void keep_on_screen(QWidget& window);

/// Notes where the program has put the window, if its title bar lies on its screen's available area there.
void note_place(QWidget& window);

/// Notes that the user has pressed a key or a mouse button in the window, which has therefore been framed
/// and placed.
void note_user_in(QWidget& window);

/// Where the window manager has put the window with its title bar above its screen's available area: if
/// the program had put it there before its frame was known, puts it back where the program last put it;
/// where the user has moved it, brings only its title bar down and keeps its left edge.
void keep_title_bar_on_screen(QWidget& window);

/// Whether the window is one that `keep_on_screen` looks after: a top-level window or dialog that is
/// shown in its normal state.
bool is_kept_on_screen(const QWidget& window);

} // namespace orv
