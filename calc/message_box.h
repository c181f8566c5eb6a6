#pragma once

namespace orv::calc {

/// Tells the user through the calling program, or on standard error if that has no message box.
void show_message(const char* text, const char* caption);

} // namespace orv::calc
