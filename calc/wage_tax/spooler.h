#pragma once

#include <chrono>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace orv::calc {

/// What is known after a block has gone to the spooler.
enum class PrintOutcome {
    /// The block could not be handed over, or an earlier job has ended in failure.
    failed,
    /// Handed over; no earlier job has ended since the last look.
    pending,
    /// Handed over, and an earlier job has since ended well.
    printed,
};

/// Print jobs of the spooler `lp`, one for each block, so that each is printed as soon as it is written.
/// The program never waits for a spooler at work.
class Spooler {
public:
    /// A spooler that has not ended after this long waits for a print server that does not answer: it is
    /// stopped, and its job counts as failed.
    static constexpr std::chrono::seconds patience{15};

    PrintOutcome print(std::string_view bytes);

    /// Collects the jobs that have ended since the last look.
    PrintOutcome ended_jobs();

    bool busy() const { return !running_.empty(); }

private:
    struct Running {
        pid_t process;
        std::chrono::steady_clock::time_point started;
    };

    std::vector<Running> running_;
};

} // namespace orv::calc
