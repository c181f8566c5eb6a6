#include "calc/wage_tax/spooler.h"

#include <algorithm>

#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orv::calc {
namespace {

/// The spooler's process, reading from `input`, or 0.
pid_t start_spooler(int input) {
    char program[] = "lp";
    char* const arguments[] = {program, nullptr};
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return 0;
    pid_t process = 0;
    const bool started = posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO) == 0 &&
                         posix_spawnp(&process, program, &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return started ? process : 0;
}

struct Job {
    pid_t process = 0;
    bool handed_over = false;
};

/// Starts one job and hands it all of `bytes`.
// A socket and not a pipe, because only a socket can be written to without the risk of SIGPIPE. A block
// is far smaller than the socket's buffer, so it goes in whole without waiting.
Job start_job(std::string_view bytes) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return {};
    Job job{.process = start_spooler(ends[1])};
    close(ends[1]);
    job.handed_over = job.process != 0 && send(ends[0], bytes.data(), bytes.size(),
                                               MSG_NOSIGNAL | MSG_DONTWAIT) == std::ssize(bytes);
    // Closing ends the spooler's input, and that submits the job.
    close(ends[0]);
    return job;
}

} // namespace

PrintOutcome Spooler::print(std::string_view bytes) {
    const PrintOutcome earlier = ended_jobs();
    const Job job = start_job(bytes);
    if (job.process != 0)
        running_.push_back({job.process, std::chrono::steady_clock::now()});
    return job.handed_over ? earlier : PrintOutcome::failed;
}

PrintOutcome Spooler::ended_jobs() {
    PrintOutcome outcome = PrintOutcome::pending;
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(running_, [&outcome, now](const Running& job) {
        int status = 0;
        pid_t answer = waitpid(job.process, &status, WNOHANG);
        if (answer == 0 && now - job.started < patience)
            return false;
        if (answer == 0 && kill(job.process, SIGKILL) == 0)
            answer = waitpid(job.process, &status, 0);
        const bool printed = answer == job.process && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!printed)
            outcome = PrintOutcome::failed;
        else if (outcome == PrintOutcome::pending)
            outcome = PrintOutcome::printed;
        return true;
    });
    return outcome;
}

} // namespace orv::calc
