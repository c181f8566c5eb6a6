#pragma once

#include <QString>

#include <optional>

namespace orv {

/// The number that ties a control to its help topic and its hint text; 0 means none.
struct Help {
    int context = 0;
};

/// Names the help file. It is read when help is first asked for; without one, asking does nothing.
void set_help_file(const QString& path);

/// Shows the topic of a help context, or the index when there is none. Throws an `Error` when the
/// help file cannot be read.
void show_help(Help topic);
void show_help_index();

/// The context whose topic the help window shows, 0 for the index; nothing while it is closed.
std::optional<int> shown_help_context();

/// Closes the help window for good, when the program ends.
void quit_help();

} // namespace orv
