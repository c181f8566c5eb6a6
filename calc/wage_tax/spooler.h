#pragma once

#include <string_view>

#include <sys/types.h>

namespace orv::calc {

/// One print job of the spooler `lp`. The job ends, and is printed, when this object goes.
class Spooler {
public:
    Spooler();
    ~Spooler();
    Spooler(const Spooler&) = delete;
    Spooler& operator=(const Spooler&) = delete;

    /// False if the spooler could not be started, has gone away or no longer reads.
    bool write(std::string_view bytes) const;

private:
    int socket_ = -1;
    pid_t process_ = 0;
};

} // namespace orv::calc
