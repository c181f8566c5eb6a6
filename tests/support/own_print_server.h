#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace orv {

/// A print server of the test's own, with its configuration, spool and socket in a temporary folder. While
/// it lives, the print system's clients of this process and of the programs that it starts use it. It has
/// two raw queues: one that takes every job, and one that refuses them for a reason given.
class OwnPrintServer {
public:
    static constexpr char taking[] = "Buero";
    static constexpr char refusing[] = "Gesperrt";
    /// Why the refusing queue refuses, as its owner has told the server.
    static constexpr char refusing_reason[] = "Wartung";

    OwnPrintServer();
    ~OwnPrintServer();
    OwnPrintServer(const OwnPrintServer&) = delete;
    OwnPrintServer& operator=(const OwnPrintServer&) = delete;

    /// The server keeps its connections open but answers nothing until it goes on.
    void pause();
    void go_on();
    /// Ends the server: nothing is there to connect to.
    void end();

    /// A further raw queue that takes every job.
    void add_queue(const std::string& name);
    void remove_queue(const std::string& name);

    /// The queue refuses every job from now on, for the reason that its owner gives.
    void refuse(const std::string& name, const std::string& reason);

    /// The queue that a job without one goes to; there is none at first.
    void make_default(const std::string& name);

    /// The documents of the jobs that the server has taken, oldest first.
    std::vector<std::string> documents() const;

    /// An attribute of the job with that number (counted from 1), as the server states it.
    std::string job_attribute(int job, const char* name) const;

private:
    void set_up();
    void take_down();
    void run(std::vector<std::string> arguments) const;

    std::string folder_;
    std::string socket_;
    pid_t server_ = 0;
};

} // namespace orv
