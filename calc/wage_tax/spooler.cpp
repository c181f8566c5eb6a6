#include "calc/wage_tax/spooler.h"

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

} // namespace

// A socket and not a pipe, because only a socket can be written to without the risk of SIGPIPE.
Spooler::Spooler() {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    socket_ = ends[0];
    process_ = start_spooler(ends[1]);
    close(ends[1]);
}

// The program does not wait for a spooler that is still at work.
Spooler::~Spooler() {
    if (socket_ >= 0)
        close(socket_);
    if (process_ != 0)
        waitpid(process_, nullptr, WNOHANG);
}

bool Spooler::write(std::string_view bytes) const {
    return process_ != 0 &&
           send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) == std::ssize(bytes);
}

} // namespace orv::calc
