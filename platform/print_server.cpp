/*
 * Hands PDF jobs to a CUPS server and asks it for its printers and their state, through a client
 * library that is loaded on first use. Each call that talks to the server checks load_client,
 * makes one Patience, connects under its deadline, sends its requests one after the other and
 * turns the outcome into a ServerAnswer. The client library keeps the status of its latest
 * request, where succeeded and last_reason find it, so both must run before another request
 * replaces it.
 */
#include "platform/print_server.h"

#include <QCoreApplication>

#include <cups/cups.h>
#include <dlfcn.h>

#include <cerrno>
#include <memory>
#include <type_traits>

namespace orv {
namespace {

using Clock = std::chrono::steady_clock;

// The one list of the client functions in use. It is expanded twice, into the members of Client
// and into their lookups, so a function added here is both declared and loaded.
#define ORV_CLIENT_CALLS(call)                                                                               \
    call(cupsServer) call(ippPort) call(cupsEncryption) call(httpConnect2) call(httpSetTimeout)              \
        call(httpClose) call(cupsLastError) call(cupsLastErrorString) call(cupsAddOption)                    \
            call(cupsFreeOptions) call(httpAssembleURI) call(ippNewRequest) call(ippAddString)               \
                call(cupsUser) call(cupsEncodeOptions2) call(cupsDoRequest) call(ippFindAttribute)           \
                    call(ippGetInteger) call(ippDelete) call(cupsStartDocument) call(cupsWriteRequestData)   \
                        call(cupsFinishDocument) call(cupsCancelJob2) call(cupsSetServer)                    \
                            call(ippAddStrings) call(ippFindNextAttribute) call(ippGetString)                \
                                call(ippGetBoolean)

/// The client library is loaded at the first call, and not at the start: it brings several libraries of its
/// own, whose loading would make every start slower by a tenth, whether it prints or not.
struct Client {
// Each member has the pointer type of the function in the CUPS header, so calls through it are
// checked like direct ones.
#define ORV_CALL(name) decltype(&::name) name = nullptr;
    ORV_CLIENT_CALLS(ORV_CALL)
#undef ORV_CALL
};

/// Null when the library is not there.
const Client* load_client() {
    // Initialised once, at the first call. A failed load is remembered too and not tried again
    // while the program runs.
    static const Client* const loaded = []() -> const Client* {
        void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        // Static, because the pointer to it is handed out for the rest of the program.
        static Client client;
        bool complete = true;
        const auto find = [&](auto& call, const char* name) {
            // One name that is not found makes the whole library count as absent, so callers need
            // not test single functions for null.
            call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(library, name));
            complete = complete && call;
        };
#define ORV_FIND(name) find(client.name, #name);
        ORV_CLIENT_CALLS(ORV_FIND)
#undef ORV_FIND
        return complete ? &client : nullptr;
    }();
    return loaded;
}

// Only to be called once load_client has returned something other than null; the functions open to
// other files check that first.
const Client& cups() {
    return *load_client();
}

/// How often a waiting call lets the windows repaint.
constexpr double repaint_every_s = 0.1;
constexpr int connect_step_ms = 250;

/// The bytes that go to the server in one piece.
constexpr qsizetype chunk_size = 64 * 1024;

/// Keeps the windows painted while a call waits, and ends the wait when the server has had its time.
class Patience {
public:
    bool ran_out() const { return ran_out_; }

    // Called whenever a wait has brought nothing yet. Clicks and keys stay queued meanwhile, so
    // the user cannot start another job from inside this one. False tells the caller to give up.
    bool keep_waiting() {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        ran_out_ = Clock::now() >= deadline_;
        return !ran_out_;
    }

    // Negative once the deadline has passed; connect raises that to 1.
    int remaining_ms() const {
        return static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count());
    }

private:
    // Runs from construction, so connecting and all requests of one call share the same 15 seconds
    // instead of getting them anew each time.
    Clock::time_point deadline_ = Clock::now() + print_server_patience;
    bool ran_out_ = false;
};

// The client library's timeout callback: 1 lets it wait for another interval, 0 makes it abandon
// the request. The pointer is the Patience that connect has registered.
int keep_waiting(http_t*, void* patience) {
    return static_cast<Patience*>(patience)->keep_waiting() ? 1 : 0;
}

struct CloseConnection {
    void operator()(http_t* connection) const { cups().httpClose(connection); }
};
using Connection = std::unique_ptr<http_t, CloseConnection>;

/// Null when the server cannot be reached; that is told apart from one that never answers by `patience`.
/// A connection that is on its way is tried again in short steps, so that the windows repaint meanwhile.
Connection connect(Patience& patience) {
    for (;;) {
        // A step never goes far beyond the deadline: with 900 ms left it takes 250 ms, with 90 ms
        // left it takes 90, and with none left 1.
        const int step = std::min(connect_step_ms, std::max(patience.remaining_ms(), 1));
        Connection connection(cups().httpConnect2(cups().cupsServer(), cups().ippPort(), nullptr, AF_UNSPEC,
                                                  cups().cupsEncryption(), 1, step, nullptr));
        if (connection) {
            // From here on each wait of 0.1 s without data calls keep_waiting. The connection
            // keeps the address of patience, which must therefore outlive it.
            cups().httpSetTimeout(connection.get(), repaint_every_s, keep_waiting, &patience);
            return connection;
        }
        // Only a timeout means that the connection may still come about. Any other error ends the
        // attempt at once with time left, which callers report as unreachable.
        if (errno != ETIMEDOUT || !patience.keep_waiting())
            return nullptr;
    }
}

constexpr char unreachable[] = "Der Druckserver ist nicht erreichbar.";

/// A server's address that never leads anywhere.
constexpr char unreachable_server[] = "/dev/null/print-server";

// Running out of time comes first, since the status of an abandoned request would not tell the
// user that the server was silent. Must be called before the next request changes that status.
QString last_reason(const Patience& patience) {
    if (patience.ran_out())
        return "Der Druckserver antwortet nicht.";
    switch (cups().cupsLastError()) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return "Der Drucker nimmt keine Aufträge an.";
    case IPP_STATUS_ERROR_NOT_FOUND:
        return "Den Drucker gibt es auf dem Druckserver nicht mehr.";
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
        return unreachable;
    default:
        return "Der Druckserver meldet: " + QString::fromUtf8(cups().cupsLastErrorString());
    }
}

/// The job's copies and further options, for the server.
struct Options {
    explicit Options(const ServerJob& job) {
        // Copies come out whole, one after the other, whatever the printer would do by itself.
        if (job.copies > 1) {
            // The function returns the new count and may move the array, so both count and options
            // have to be carried from call to call.
            count =
                cups().cupsAddOption("copies", QByteArray::number(job.copies).constData(), count, &options);
            count = cups().cupsAddOption("multiple-document-handling", "separate-documents-collated-copies",
                                         count, &options);
        }
        for (const QString& option : job.options) {
            // Splits at the first equals sign: media=A4 becomes media and A4. An entry without a
            // name or without the sign is passed over.
            const qsizetype equals = option.indexOf('=');
            if (equals > 0)
                count = cups().cupsAddOption(option.left(equals).toUtf8().constData(),
                                             option.mid(equals + 1).toUtf8().constData(), count, &options);
        }
    }
    ~Options() { cups().cupsFreeOptions(count, options); }
    Q_DISABLE_COPY_MOVE(Options)

    int count = 0;
    // Has to start as null with a count of 0, from which the client library builds the array that
    // the destructor frees.
    cups_option_t* options = nullptr;
};

/// The printer's address on the server.
QByteArray printer_uri(const QString& printer) {
    char uri[HTTP_MAX_URI];
    const QByteArray resource = "/printers/" + printer.toUtf8();
    // Encodes characters that a URI may not hold, so a blank in a printer's name becomes %20. The
    // host is always localhost; which server is asked depends on the connection.
    cups().httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                           cups().ippPort(), resource.constData());
    return uri;
}

// Names the attributes that the answer should contain. The array's length is deduced, so it cannot
// disagree with the list. The request belongs to the caller until cupsDoRequest, which frees it.
template <int count> ipp_t* new_request(ipp_op_t operation, const char* const (&wanted)[count]) {
    ipp_t* request = cups().ippNewRequest(operation);
    cups().ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", count, nullptr,
                         wanted);
    return request;
}

// The success codes of IPP lie at the low end, up to this one. It speaks of the latest request
// only.
bool succeeded() {
    return cups().cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

/// The text of the attribute, or empty.
QString text_of(ipp_t* answer, const char* name, ipp_tag_t type) {
    // A null answer, as after a lost connection, has no attributes either and also gives an empty
    // text.
    ipp_attribute_t* attribute = cups().ippFindAttribute(answer, name, type);
    return attribute ? QString::fromUtf8(cups().ippGetString(attribute, 0, nullptr)) : QString();
}

/// What the server reports when a printer's owner has stopped it or made it refuse jobs without a word of
/// why.
bool is_placeholder(const QString& message) {
    return message.isEmpty() || message.startsWith("Rejecting Jobs") || message.startsWith("Paused");
}

QueueState ask_for_state(http_t* connection, const QString& queue, const Patience& patience) {
    static const char* const wanted[] = {"printer-is-accepting-jobs", "printer-state",
                                         "printer-state-message"};
    ipp_t* request = new_request(IPP_OP_GET_PRINTER_ATTRIBUTES, wanted);
    const QByteArray uri = printer_uri(queue);
    cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ipp_t* answer = cups().cupsDoRequest(connection, request, "/");
    QueueState state;
    if (!answer || !succeeded() || patience.ran_out()) {
        state.answer = {ServerAnswer::refused, last_reason(patience)};
    } else {
        // An attribute that the server leaves out counts in the printer's favour: without the
        // first it accepts jobs, without printer-state it is not stopped.
        ipp_attribute_t* accepting =
            cups().ippFindAttribute(answer, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
        state.accepting = !accepting || cups().ippGetBoolean(accepting, 0);
        ipp_attribute_t* printer_state = cups().ippFindAttribute(answer, "printer-state", IPP_TAG_ENUM);
        state.stopped = printer_state && cups().ippGetInteger(printer_state, 0) == IPP_PSTATE_STOPPED;
        if (const QString message = text_of(answer, "printer-state-message", IPP_TAG_TEXT);
            !is_placeholder(message))
            state.reason = message;
    }
    cups().ippDelete(answer);
    return state;
}

/// The job's number, or 0. The client library's own call would first ask for the printer on another
/// connection, one that waits for good.
int create_job(http_t* connection, const ServerJob& job, const Options& options) {
    const QByteArray uri = printer_uri(job.printer);
    ipp_t* request = cups().ippNewRequest(IPP_OP_CREATE_JOB);
    cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                        cups().cupsUser());
    cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                        job.title.toUtf8().constData());
    // Each call picks the options that belong to its group. The operation group has to be complete
    // before the job group begins.
    cups().cupsEncodeOptions2(request, options.count, options.options, IPP_TAG_OPERATION);
    cups().cupsEncodeOptions2(request, options.count, options.options, IPP_TAG_JOB);
    ipp_t* answer = cups().cupsDoRequest(connection, request, "/");
    ipp_attribute_t* id = cups().ippFindAttribute(answer, "job-id", IPP_TAG_INTEGER);
    // Read before the answer is freed. A successful status without a job-id still gives 0, which
    // the caller takes as refusal.
    const int number = succeeded() && id ? cups().ippGetInteger(id, 0) : 0;
    cups().ippDelete(answer);
    return number;
}

// Sends the PDF as the only document of job id, which create_job must have opened. Any status but
// CONTINUE ends the sending, with the reason left for last_reason.
bool send_document(http_t* connection, const ServerJob& job, int id) {
    const QByteArray printer = job.printer.toUtf8();
    if (cups().cupsStartDocument(connection, printer.constData(), id, job.title.toUtf8().constData(),
                                 CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE)
        return false;
    for (qsizetype sent = 0; sent < job.pdf.size(); sent += chunk_size) {
        // The last piece takes what is left: 150000 bytes go as 65536, 65536 and 18928.
        const auto size = static_cast<std::size_t>(std::min(chunk_size, job.pdf.size() - sent));
        if (cups().cupsWriteRequestData(connection, job.pdf.constData() + sent, size) != HTTP_STATUS_CONTINUE)
            return false;
    }
    // Only here does the server say whether it accepts the document as a whole.
    return cups().cupsFinishDocument(connection, printer.constData()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

} // namespace

ServerAnswer hand_to_print_server(const ServerJob& job) {
    if (!load_client())
        return {ServerAnswer::refused, unreachable};
    // Declared before the connection and so destroyed after it, because the connection points to
    // it.
    Patience patience;
    const Connection connection = connect(patience);
    if (!connection)
        return {ServerAnswer::refused, patience.ran_out() ? last_reason(patience) : unreachable};
    const QByteArray printer = job.printer.toUtf8();
    const Options options(job);
    const int id = create_job(connection.get(), job, options);
    if (id == 0) {
        // Fetched before ask_for_state sends a request of its own and replaces the status.
        QString reason = last_reason(patience);
        // The owner of a refusing printer may have said why.
        if (cups().cupsLastError() == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS) {
            if (const QueueState state = ask_for_state(connection.get(), job.printer, patience);
                !state.reason.isEmpty())
                reason += " Grund: " + state.reason;
        }
        return {ServerAnswer::refused, reason};
    }
    if (!send_document(connection.get(), job, id)) {
        // The job exists on the server by now, hence failed and not refused. The reason is taken
        // before the cancelling below can overwrite it.
        const ServerAnswer answer{ServerAnswer::failed, last_reason(patience)};
        // A job left half sent would wait on the server for good.
        if (!patience.ran_out())
            cups().cupsCancelJob2(connection.get(), printer.constData(), id, 0);
        return answer;
    }
    return {};
}

ServerQueues print_server_queues() {
    ServerQueues queues;
    if (!load_client())
        return queues;
    Patience patience;
    const Connection connection = connect(patience);
    if (!connection) {
        // A server that cannot be reached leaves the answer at done with no names; only one that
        // stays silent is reported.
        if (patience.ran_out())
            queues.answer = {ServerAnswer::refused, last_reason(patience)};
        return queues;
    }
    static const char* const wanted[] = {"printer-name"};
    ipp_t* answer =
        cups().cupsDoRequest(connection.get(), new_request(IPP_OP_CUPS_GET_PRINTERS, wanted), "/");
    // A server without printers answers that it has not found any.
    for (ipp_attribute_t* name = cups().ippFindAttribute(answer, "printer-name", IPP_TAG_NAME); name;
         name = cups().ippFindNextAttribute(answer, "printer-name", IPP_TAG_NAME))
        queues.names << QString::fromUtf8(cups().ippGetString(name, 0, nullptr));
    cups().ippDelete(answer);
    if (!patience.ran_out()) {
        answer = cups().cupsDoRequest(connection.get(), new_request(IPP_OP_CUPS_GET_DEFAULT, wanted), "/");
        // Stays empty when the server has no default printer; create_printer then prints into a
        // PDF file.
        queues.default_name = text_of(answer, "printer-name", IPP_TAG_NAME);
        cups().ippDelete(answer);
    }
    // Names gathered before the time ran out are dropped, so that a partial list never passes for
    // the full one.
    if (patience.ran_out())
        return {{ServerAnswer::refused, last_reason(patience)}, {}, {}};
    queues.names.sort(Qt::CaseInsensitive);
    return queues;
}

QueueState print_queue_state(const QString& queue) {
    QueueState state;
    if (!load_client()) {
        state.answer = {ServerAnswer::refused, unreachable};
        return state;
    }
    Patience patience;
    const Connection connection = connect(patience);
    if (!connection) {
        state.answer = {ServerAnswer::refused, patience.ran_out() ? last_reason(patience) : unreachable};
        return state;
    }
    return ask_for_state(connection.get(), queue, patience);
}

void ignore_print_server(bool ignored) {
    // Null brings back the server that the client library would choose by itself. Without the
    // library there is nothing to set.
    if (load_client())
        cups().cupsSetServer(ignored ? unreachable_server : nullptr);
}

} // namespace orv
