#pragma once

#include <QString>

namespace orv {

/// Where shared files are installed: "orvanta" in the user's data folder. It need not exist yet.
QString windows_directory();

/// Where shared libraries are installed: "system" below the former.
QString system_directory();

/// A path as a user types it, made absolute: "~" is the home directory. An empty one stays empty.
QString absolute_path(const QString& typed);

} // namespace orv
