#include "platform/print_server.h"

#include <QCoreApplication>

#include <cups/cups.h>

#include <cerrno>
#include <memory>

namespace orv {
namespace {

using Clock = std::chrono::steady_clock;

/// How often a waiting call lets the windows repaint.
constexpr double repaint_every_s = 0.1;
constexpr int connect_step_ms = 250;

/// The bytes that go to the server in one piece.
constexpr qsizetype chunk_size = 64 * 1024;

/// Keeps the windows painted while a call waits, and ends the wait when the server has had its time.
class Patience {
public:
    bool ran_out() const { return ran_out_; }

    bool keep_waiting() {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        ran_out_ = Clock::now() >= deadline_;
        return !ran_out_;
    }

    int remaining_ms() const {
        return static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count());
    }

private:
    Clock::time_point deadline_ = Clock::now() + print_server_patience;
    bool ran_out_ = false;
};

int keep_waiting(http_t*, void* patience) {
    return static_cast<Patience*>(patience)->keep_waiting() ? 1 : 0;
}

struct CloseConnection {
    void operator()(http_t* connection) const { httpClose(connection); }
};
using Connection = std::unique_ptr<http_t, CloseConnection>;

/// Null when the server cannot be reached; that is told apart from one that never answers by `patience`.
/// A connection that is on its way is tried again in short steps, so that the windows repaint meanwhile.
Connection connect(Patience& patience) {
    for (;;) {
        const int step = std::min(connect_step_ms, std::max(patience.remaining_ms(), 1));
        Connection connection(
            httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, step, nullptr));
        if (connection) {
            httpSetTimeout(connection.get(), repaint_every_s, keep_waiting, &patience);
            return connection;
        }
        if (errno != ETIMEDOUT || !patience.keep_waiting())
            return nullptr;
    }
}

constexpr char unreachable[] = "Der Druckserver ist nicht erreichbar.";

QString last_reason(const Patience& patience) {
    if (patience.ran_out())
        return "Der Druckserver antwortet nicht.";
    switch (cupsLastError()) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return "Der Drucker nimmt keine Aufträge an.";
    case IPP_STATUS_ERROR_NOT_FOUND:
        return "Den Drucker gibt es auf dem Druckserver nicht mehr.";
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
        return unreachable;
    default:
        return "Der Druckserver meldet: " + QString::fromUtf8(cupsLastErrorString());
    }
}

/// The options that the set-up's properties may have chosen, for the server.
struct Options {
    explicit Options(const ServerJob& job) {
        if (job.copies > 1)
            count = cupsAddOption("copies", QByteArray::number(job.copies).constData(), count, &options);
        for (const QString& option : job.options) {
            const qsizetype equals = option.indexOf('=');
            if (equals > 0)
                count = cupsAddOption(option.left(equals).toUtf8().constData(),
                                      option.mid(equals + 1).toUtf8().constData(), count, &options);
        }
    }
    ~Options() { cupsFreeOptions(count, options); }
    Q_DISABLE_COPY_MOVE(Options)

    int count = 0;
    cups_option_t* options = nullptr;
};

/// The job's number, or 0. The client library's own call would first ask for the printer on another
/// connection, one that waits for good.
int create_job(http_t* connection, const ServerJob& job, const Options& options) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", job.printer.toUtf8().constData());
    ipp_t* request = ippNewRequest(IPP_OP_CREATE_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                 job.title.toUtf8().constData());
    cupsEncodeOptions2(request, options.count, options.options, IPP_TAG_OPERATION);
    cupsEncodeOptions2(request, options.count, options.options, IPP_TAG_JOB);
    ipp_t* answer = cupsDoRequest(connection, request, "/");
    ipp_attribute_t* id = ippFindAttribute(answer, "job-id", IPP_TAG_INTEGER);
    const int number = cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE && id ? ippGetInteger(id, 0) : 0;
    ippDelete(answer);
    return number;
}

bool send_document(http_t* connection, const ServerJob& job, int id) {
    const QByteArray printer = job.printer.toUtf8();
    if (cupsStartDocument(connection, printer.constData(), id, job.title.toUtf8().constData(),
                          CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE)
        return false;
    for (qsizetype sent = 0; sent < job.pdf.size(); sent += chunk_size) {
        const auto size = static_cast<std::size_t>(std::min(chunk_size, job.pdf.size() - sent));
        if (cupsWriteRequestData(connection, job.pdf.constData() + sent, size) != HTTP_STATUS_CONTINUE)
            return false;
    }
    return cupsFinishDocument(connection, printer.constData()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

} // namespace

ServerAnswer hand_to_print_server(const ServerJob& job) {
    Patience patience;
    const Connection connection = connect(patience);
    if (!connection)
        return {ServerAnswer::refused, patience.ran_out() ? last_reason(patience) : unreachable};
    const QByteArray printer = job.printer.toUtf8();
    const Options options(job);
    const int id = create_job(connection.get(), job, options);
    if (id == 0)
        return {ServerAnswer::refused, last_reason(patience)};
    if (!send_document(connection.get(), job, id)) {
        const ServerAnswer answer{ServerAnswer::failed, last_reason(patience)};
        // A job left half sent would wait on the server for good.
        if (!patience.ran_out())
            cupsCancelJob2(connection.get(), printer.constData(), id, 0);
        return answer;
    }
    return {};
}

ServerAnswer print_server_answers() {
    Patience patience;
    const Connection connection = connect(patience);
    if (!connection)
        return patience.ran_out() ? ServerAnswer{ServerAnswer::refused, last_reason(patience)}
                                  : ServerAnswer{};
    // Any answer will do, also that there is no default printer.
    ipp_t* answer = cupsDoRequest(connection.get(), ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    ippDelete(answer);
    if (patience.ran_out())
        return {ServerAnswer::refused, last_reason(patience)};
    return {};
}

} // namespace orv
