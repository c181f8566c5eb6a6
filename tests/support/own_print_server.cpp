/*
 * Runs a private cupsd in a temporary folder, points this process's CUPS clients at its socket,
 * and drives it with the CUPS command line tools and, for job attributes, with IPP requests. The
 * constructor writes the configuration, starts the server and waits until it answers; only then
 * are the two queues made. Administration commands go through one helper that turns a failing
 * command into an exception carrying the server's error log. Documents are read straight from the
 * spool folder. Teardown ends the process first, then resets the client settings and deletes the
 * folder.
 */
#include "tests/support/own_print_server.h"

#include <cups/cups.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orv {
namespace {

namespace fs = std::filesystem;

/// Long enough for a machine under load; the server normally answers within a second.
constexpr auto start_limit = std::chrono::seconds(60);
// In seconds, and text because it is an argument of `timeout`, which ends a client that hangs, for
// instance on a paused server. It then exits with 124, which counts as a failure.
constexpr char command_limit[] = "60";

/// `quiet` sends what the program says to nowhere.
pid_t spawn(std::vector<std::string> arguments, bool quiet = false) {
    // posix_spawnp wants a null-terminated array of mutable pointers. They point into `arguments`,
    // which is this function's own copy and outlives the call.
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        // The actions run in the order in which they were added, so this copy must come after the
        // open: standard error then goes to /dev/null too.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    pid_t process = 0;
    const int failure = posix_spawnp(&process, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0)
        throw std::runtime_error("cannot start " + arguments[0]);
    // The caller must pass the process to wait_for(), or it stays behind as a zombie.
    return process;
}

/// A server that ends with the test, also when the test dies.
pid_t start_server(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    // Taken before the fork, for the child to compare. If the parent dies before prctl() takes
    // effect, no death signal comes, but getppid() then names another process and the child gives
    // up.
    const pid_t parent = getpid();
    const pid_t process = fork();
    if (process < 0)
        throw std::runtime_error("cannot start " + arguments[0]);
    if (process == 0) {
        // Linux ties the death signal to the thread that forked, so the object must be created on
        // a thread that lives as long as the server is needed.
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) == 0 && getppid() == parent)
            execvp(pointers[0], pointers.data());
        // Unlike exit(), this runs none of the test's exit handlers and does not flush its copied
        // output buffers a second time.
        _exit(127);
    }
    return process;
}

// Gives the exit code, or -1 when a signal ended the process, so a comparison with 0 also catches
// a crash. A wait that a signal interrupts starts over.
int wait_for(pid_t process) {
    int status = 0;
    while (waitpid(process, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A missing or empty file gives an empty string, so an error message can quote a log that does not
// exist yet.
std::string content(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

} // namespace

OwnPrintServer::OwnPrintServer() {
    std::string pattern = fs::temp_directory_path() / "orvanta-print-server-XXXXXX";
    // mkdtemp() replaces the X characters in the buffer itself, which is why the pattern is a
    // mutable string.
    folder_ = mkdtemp(pattern.data());
    socket_ = folder_ + "/cups.sock";
    // create_directory() makes one level at a time, so `spool` has to stand before `spool/tmp`.
    for (const char* part : {"conf", "spool", "spool/tmp", "cache", "state", "log"})
        fs::create_directory(folder_ + "/" + part);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // server reads it. PreserveJobFiles keeps the documents of finished jobs, on which documents()
    // relies.
    std::ofstream(folder_ + "/conf/cupsd.conf") << "Listen " << socket_ << "\n"
                                                << "LogLevel warn\n"
                                                << "WebInterface No\n"
                                                << "Browsing No\n"
                                                << "PreserveJobFiles Yes\n"
                                                << "<Location />\nOrder allow,deny\nAllow all\n</Location>\n";
    // FileDevice in the next file permits the `file:` address that add_queue() gives each queue.
    const std::string logs = folder_ + "/log/";
    // Whoever runs the test administers the server, known by the socket.
    std::ofstream(folder_ + "/conf/cups-files.conf") << "FileDevice Yes\n"
                                                     << "SystemGroup " << getgrgid(getgid())->gr_name << "\n"
                                                     << "ServerRoot " << folder_ << "/conf\n"
                                                     << "RequestRoot " << folder_ << "/spool\n"
                                                     << "TempDir " << folder_ << "/spool/tmp\n"
                                                     << "CacheDir " << folder_ << "/cache\n"
                                                     << "StateDir " << folder_ << "/state\n"
                                                     << "ErrorLog " << logs << "error_log\nAccessLog " << logs
                                                     << "access_log\nPageLog " << logs << "page_log\n";
    // The server and its administration are often outside an ordinary user's search path.
    if (const std::string path = std::getenv("PATH"); path.find("/usr/sbin") == std::string::npos)
        setenv("PATH", (path + ":/usr/sbin:/sbin").c_str(), 1);
    // The variable reaches the programs started from here on; the call below it sets the server
    // for libcups in this process.
    setenv("CUPS_SERVER", socket_.c_str(), 1);
    cupsSetServer(socket_.c_str());
    // With `-f` the server stays in the foreground and keeps the process id of the fork, so the
    // signals sent to server_ reach it.
    server_ = start_server(
        {"cupsd", "-f", "-c", folder_ + "/conf/cupsd.conf", "-s", folder_ + "/conf/cups-files.conf"});
    try {
        set_up();
    } catch (...) {
        // No destructor runs for a server that did not come up.
        take_down();
        throw;
    }
}

void OwnPrintServer::set_up() {
    const std::string logs = folder_ + "/log/";
    const auto deadline = std::chrono::steady_clock::now() + start_limit;
    for (;;) {
        // Checking for the socket spares starting lpstat when there is nothing to connect to. The
        // file alone does not prove that the server answers, so lpstat has to succeed as well.
        if (fs::exists(socket_) &&
            wait_for(spawn({"timeout", command_limit, "lpstat", "-h", socket_, "-r"}, true)) == 0)
            break;
        // Checked only after a failed try, and one try may take up to command_limit. A try begun
        // at 59 seconds can thus stretch the wait to about 119.
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the print server does not start; its log:\n" +
                                     content(logs + "error_log"));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // The device of both queues is a file, which the server never writes for a raw queue: the spool keeps
    // each document.
    add_queue(taking);
    add_queue(refusing);
    // add_queue() leaves a queue accepting jobs, so the refusal has to follow it.
    refuse(refusing, refusing_reason);
}

OwnPrintServer::~OwnPrintServer() {
    take_down();
}

// Serves the destructor and the failed constructor alike, so errors in deleting are dropped, not
// thrown. It also works after the test has called end() itself.
void OwnPrintServer::take_down() {
    end();
    unsetenv("CUPS_SERVER");
    cupsSetServer(nullptr);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

// SIGSTOP cannot be caught. The kernel still queues connections to the listening socket, so
// clients connect and then wait. Call this only before end(): afterwards server_ is 0, and kill()
// with 0 signals the caller's whole process group.
void OwnPrintServer::pause() {
    kill(server_, SIGSTOP);
}

void OwnPrintServer::go_on() {
    kill(server_, SIGCONT);
}

void OwnPrintServer::end() {
    // Zero marks a server that has already ended, which lets both a test and take_down() call
    // this.
    if (server_ == 0)
        return;
    kill(server_, SIGTERM);
    // A paused server would leave SIGTERM pending and the wait below would hang; continuing it
    // lets the signal act.
    kill(server_, SIGCONT);
    wait_for(server_);
    server_ = 0;
}

void OwnPrintServer::add_queue(const std::string& name) {
    // The place of `-E` matters to lpadmin: after `-p` it enables the queue and lets it accept
    // jobs, while before it asks for encryption.
    run({"lpadmin", "-p", name, "-E", "-v", "file:///dev/null", "-m", "raw"});
}

void OwnPrintServer::remove_queue(const std::string& name) {
    run({"lpadmin", "-x", name});
}

void OwnPrintServer::refuse(const std::string& name, const std::string& reason) {
    run({"cupsreject", "-r", reason, name});
}

void OwnPrintServer::make_default(const std::string& name) {
    run({"lpadmin", "-d", name});
}

std::vector<std::string> OwnPrintServer::documents() const {
    std::vector<fs::path> paths;
    // The spool also holds control files, whose names start with `c`, and the `tmp` folder.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_ + "/spool"))
        if (entry.path().filename().string().starts_with("d"))
            paths.push_back(entry.path());
    // Directory order is unspecified. Names such as d00001-001 carry the job number padded with
    // zeros, so sorting by name sorts by job.
    std::sort(paths.begin(), paths.end());
    std::vector<std::string> documents;
    for (const fs::path& path : paths)
        documents.push_back(content(path));
    return documents;
}

std::string OwnPrintServer::job_attribute(int job, const char* name) const {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    // The address only names the job; the request itself travels over the default connection,
    // which the constructor pointed at the socket.
    const std::string uri = "ipp://localhost/jobs/" + std::to_string(job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
    // The job's name is told only to its owner.
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    // cupsDoRequest() frees the request, while the response is ours to delete.
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    std::string value;
    // IPP_TAG_ZERO accepts a value of whatever type. An attribute that the answer lacks gives an
    // empty string.
    if (ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_ZERO)) {
        char text[256];
        // Enumerated values come out as keywords, so a finished job's `job-state` reads
        // `completed`, not 9. Text that does not fit the buffer is cut.
        ippAttributeString(attribute, text, sizeof text);
        value = text;
    }
    ippDelete(response);
    return value;
}

void OwnPrintServer::run(std::vector<std::string> arguments) const {
    // The server option goes in right after the program's name, and only then the time limit in
    // front. So {lpadmin, -x, Buero} becomes {timeout, 60, lpadmin, -h, socket, -x, Buero}, and
    // the program's name for the message below is at index 2.
    arguments.insert(arguments.begin() + 1, {"-h", socket_});
    arguments.insert(arguments.begin(), {"timeout", command_limit});
    if (wait_for(spawn(arguments, true)) != 0)
        throw std::runtime_error("the print server refuses " + arguments[2] + "; its log:\n" +
                                 content(folder_ + "/log/error_log"));
}

} // namespace orv
