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
/// question it deletes the entries of the menu group that lead into the target, and the group itself once
/// all of its entries do, and then the files that the settings put into the target; one that the record
/// there does not name only after a question of its own. Says how it ended, unless the window was closed.
/// Throws an `Error` where the menu refuses, and then no file has been deleted.
void remove_installation(const SetupSettings& settings, const QString& target,
                         const RemovalProgress& progress);

} // namespace orv
