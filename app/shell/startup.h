#pragma once

#include <QString>

namespace orv {

/// Runs the program on the data files in the directory, from start-up until its window closes.
/// Returns the exit code.
int run_program(const QString& directory);

} // namespace orv
