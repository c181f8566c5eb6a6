// The delivered ORVMAIN against a Qt main window of its size that shows one menu and one line of text,
// both started and watched from outside.

#include "bench/desktop.h"
#include "bench/ratio.h"

#include <arpa/inet.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <stdexcept>

namespace orv {
namespace {

constexpr int turns = 51;
constexpr double start_limit = 1.25;
constexpr double memory_limit = 1.5;
constexpr double bytes_per_megabyte = 1e6;

/// A program that runs for as long as this lives. It is made once the first window has been painted.
class Program {
public:
    explicit Program(std::string path) {
        desktop_.await_windows(0);
        start_ms_ = time_of<std::milli>([&] {
            char* const arguments[] = {path.data(), nullptr};
            if (posix_spawn(&pid_, path.c_str(), nullptr, nullptr, arguments, environ) != 0)
                throw std::runtime_error("cannot start " + path);
            window_ = desktop_.await_windows(1);
        });
    }

    ~Program() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

    double start_ms() const { return start_ms_; }

    double resident_megabytes() const {
        double all_pages = 0;
        double resident_pages = 0;
        std::ifstream("/proc/" + std::to_string(pid_) + "/statm") >> all_pages >> resident_pages;
        return resident_pages * getpagesize() / bytes_per_megabyte;
    }

    /// From the key for "Neu" in the menu "Start" until the form has been painted.
    double first_form_ms() {
        desktop_.press(window_, 's', XCB_MOD_MASK_1);
        desktop_.settle(window_);
        return time_of<std::milli>([this] {
            desktop_.press(window_, 'n');
            desktop_.await_windows(2);
        });
    }

private:
    Desktop desktop_;
    pid_t pid_ = 0;
    xcb_window_t window_ = XCB_NONE;
    double start_ms_ = 0;
};

/// While it lives, the print server of new programs is one that takes calls and never answers.
class SilentPrintServer {
public:
    SilentPrintServer() {
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(socket_, generic, size) != 0 || listen(socket_, SOMAXCONN) != 0 ||
            getsockname(socket_, generic, &size) != 0)
            throw std::runtime_error("cannot listen on the loopback address");
        setenv("CUPS_SERVER", ("127.0.0.1:" + std::to_string(ntohs(address.sin_port))).c_str(), true);
    }

    ~SilentPrintServer() {
        unsetenv("CUPS_SERVER");
        close(socket_);
    }

private:
    int socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

double text_window_start() {
    return Program(TEXT_WINDOW).start_ms();
}

void start(benchmark::State& state) {
    compare(
        state, [] { return Program(ORVMAIN).start_ms(); }, text_window_start, "ms", start_limit);
}

void start_with_silent_print_server(benchmark::State& state) {
    const SilentPrintServer server;
    start(state);
}

void memory_after_start(benchmark::State& state) {
    compare(
        state, [] { return Program(ORVMAIN).resident_megabytes(); },
        [] { return Program(TEXT_WINDOW).resident_megabytes(); }, "MB", memory_limit);
}

void opening_the_form(benchmark::State& state) {
    compare(
        state, [] { return Program(ORVMAIN).first_form_ms(); }, text_window_start, "ms", 1);
}

BENCHMARK(start)->Iterations(turns);
BENCHMARK(start_with_silent_print_server)->Iterations(turns);
BENCHMARK(memory_after_start)->Iterations(turns);
BENCHMARK(opening_the_form)->Iterations(turns);

} // namespace
} // namespace orv
