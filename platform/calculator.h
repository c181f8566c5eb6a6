#pragma once

namespace orv {

/// Starts the desktop's calculator, which outlives the program. While it still runs, a message points
/// the user to the task bar instead; a failed start is reported with the system's error number.
void rechner_starten();

} // namespace orv
