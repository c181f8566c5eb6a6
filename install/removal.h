#pragma once

#include "install/settings.h"

#include <functional>

namespace orv {

/// How a removal shows its way through the file lines of the settings.
struct RemovalProgress {
    /// Shows the text of the file that is dealt with next.
    std::function<void(const QString& text)> show_file;
    /// Counts one file line; false once the window has been closed, which ends the removal.
    std::function<bool()> advance;
};

/// Removes the installation of the settings from the target directory, which ends in "/". After one
/// question, and once no ORVMAIN runs from there or the user chooses to go on, it deletes the files that
/// the settings put into the target, asking first about one that the record there does not name or that
/// has been changed since. Then it deletes the entries of the menu group that lead into the target and
/// whose files are gone, and the group once it has no entry left. Says how it ended and what stayed,
/// unless the window was closed. Throws an `Error` where the menu refuses.
void remove_installation(const SetupSettings& settings, const QString& target,
                         const RemovalProgress& progress);

} // namespace orv
