#pragma once

#include <QtGlobal>

#include <sys/resource.h>

#include <csignal>

namespace orv {

/// While it lives, files can be created, but none grows beyond `room` bytes.
class FullDisk {
public:
    explicit FullDisk(qsizetype room = 0) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit tight{static_cast<rlim_t>(room), usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, handler_);
    }
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit usual_{};
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

} // namespace orv
