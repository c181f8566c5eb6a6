/*
 * Starts a child process and polls for its end from a nested event loop, so the windows stay
 * responsive meanwhile.
 */
#include "install/program_start.h"

#include "platform/messages.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <spawn.h>
#include <sys/wait.h>

namespace orv {
namespace {

constexpr std::chrono::milliseconds exit_poll_interval{50};

} // namespace

std::error_code ExecAndWait(const QString& program) {
    // Not QProcess, which would kill the program halfway when the installer is closed.
    QByteArray path = QFile::encodeName(program);
    // The program gets its own path as the only argument; the null ends the list.
    char* const arguments[] = {path.data(), nullptr};
    pid_t child = 0;
    if (const int failure = posix_spawn(&child, path.data(), nullptr, nullptr, arguments, environ))
        return {failure, std::generic_category()};

    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, guarded([&] {
        // Zero means still running. The child's process number, which also reaps it, or an error
        // ends the wait.
        if (waitpid(child, nullptr, WNOHANG) != 0)
            loop.quit();
    }));
    poll.start(exit_poll_interval);
    loop.exec();
    // Success means only that the program started; its exit status is not kept.
    return {};
}

} // namespace orv
