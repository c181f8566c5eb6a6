#include "platform/single_copy.h"

#include <QDir>
#include <QStandardPaths>

namespace orv {
namespace {

QString lock_path(const QString& program) {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return (runtime.isEmpty() ? QDir::homePath() + "/." : runtime + '/') + program + ".lock";
}

} // namespace

SingleCopy::SingleCopy(const QString& program) : lock_(lock_path(program)) {
    // The lock is stale when its process is gone, never because of its age.
    lock_.setStaleLockTime(0);
    lock_.tryLock();
}

} // namespace orv
