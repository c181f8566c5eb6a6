#pragma once

class QFileDialog;

namespace orv {

/// Lets the dialog tell a file's type from its name alone. From the content it would read every file
/// it lists, and some, such as /proc/kmsg, never answer.
void show_types_by_name(QFileDialog& dialog);

} // namespace orv
