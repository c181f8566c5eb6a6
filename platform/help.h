#pragma once

#include <QString>

namespace orv {

/// The number that ties a control to its help topic and its hint text; 0 means none.
struct Help {
    int context = 0;
};

/// Names the help file. It is read when help is first asked for; without one, asking does nothing.
void set_help_file(const QString& path);

/// Shows the topic of a help context, or the index when there is none.
void show_help(Help topic);
void show_help_index();

/// Closes the help window for good, when the program ends.
void quit_help();

} // namespace orv
