#pragma once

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
    PrintOutcome print(std::string_view bytes);

private:
    /// Collects the jobs that have ended since the last look.
    PrintOutcome ended_jobs();

    std::vector<pid_t> running_;
};

} // namespace orv::calc
