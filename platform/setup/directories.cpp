/*
 * Builds paths as text only and creates no folder.
 */
#include "platform/setup/directories.h"

#include <QDir>
#include <QStandardPaths>

namespace orv {

QString windows_directory() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/orvanta";
}

QString system_directory() {
    return windows_directory() + "/system";
}

QString absolute_path(const QString& typed) {
    // With home /home/u, "~/a" gives /home/u/a; "~bob" is not expanded and counts as a relative
    // name.
    if (typed == "~" || typed.startsWith("~/"))
        return QDir::homePath() + typed.mid(1);
    return typed.isEmpty() || typed.startsWith('/') ? typed : QDir::currentPath() + '/' + typed;
}

} // namespace orv
