#include "platform/single_copy.h"

#include <QStandardPaths>

namespace orv {

SingleCopy::SingleCopy(const QString& program)
    : lock_(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + '/' + program + ".lock") {
    // The lock is stale when its process is gone, never because of its age.
    lock_.setStaleLockTime(0);
    lock_.tryLock();
}

} // namespace orv
