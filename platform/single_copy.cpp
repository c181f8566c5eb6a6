#include "platform/single_copy.h"

#include <QStandardPaths>

#include <sys/file.h>

#include <cerrno>

namespace orv {

// The kernel's lock ends with its process, however that ends. Unlike a QLockFile it waits for no disk.
SingleCopy::SingleCopy(const QString& program)
    : lock_(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + '/' + program + ".lock"),
      another_is_running_(lock_.open(QIODevice::ReadWrite) && flock(lock_.handle(), LOCK_EX | LOCK_NB) != 0 &&
                          errno == EWOULDBLOCK) {}

} // namespace orv
