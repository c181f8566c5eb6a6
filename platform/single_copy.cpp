#include "platform/single_copy.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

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

std::optional<QString> running_copy(const QString& program) {
    qint64 process = 0;
    QString host;
    QString application;
    if (!QLockFile(lock_path(program)).getLockInfo(&process, &host, &application) ||
        host != QSysInfo::machineHostName())
        return std::nullopt;
    // Empty where the copy has ended, or the number now belongs to a process of another user.
    QString file = QFileInfo(QString("/proc/%1/exe").arg(process)).symLinkTarget();
    const QString deleted = " (deleted)";
    if (file.endsWith(deleted))
        file.chop(deleted.size());
    return file.isEmpty() ? std::nullopt : std::optional(file);
}

} // namespace orv
