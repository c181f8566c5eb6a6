#pragma once

#include <QString>

class QWidget;

namespace orv {

/// The least width at which a window manager shows the whole title beside its icon and buttons.
int title_bar_width(const QString& title);

/// Lets the window be no narrower than `title_bar_width` of its title. Called once, with the title set;
/// for a window that fixes its own size, once it has done so; for a message box, as it is shown.
void make_room_for_title(QWidget& window);

} // namespace orv
