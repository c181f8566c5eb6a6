#pragma once

// Talking to the print server, whose answer Qt's print engine does not pass on. Every call waits at most
// `print_server_patience`, while the windows go on repainting; input waits until the call is over.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>

namespace orv {

inline constexpr std::chrono::seconds print_server_patience(15);

/// A finished document for a printer of the print server.
struct ServerJob {
    QString printer;
    QString title;
    QByteArray pdf;
    int copies = 1;
    /// Further options as name=value, such as media=A4.
    QStringList options;
};

/// What the print server did with a call.
struct ServerAnswer {
    enum Outcome { done, refused, failed };
    Outcome outcome = done;
    /// Why not, as a German sentence for the user; empty when done.
    QString reason;
};

/// Hands the job over. `refused` means that the server has not taken it, `failed` that it has taken a part
/// of it and then gone wrong.
ServerAnswer hand_to_print_server(const ServerJob& job);

/// While ignored, the print server is not asked by anyone in this program, Qt included: there is none.
void ignore_print_server(bool ignored);

/// The server's printers, in the order of their names, and the one that takes a job without a printer.
/// No server at all is no failure: it has no printers.
struct ServerQueues {
    ServerAnswer answer;
    QStringList names;
    QString default_name;
};
ServerQueues print_server_queues();

/// Whether a printer takes jobs and prints them, and what its owner has said about that.
struct QueueState {
    ServerAnswer answer;
    bool accepting = true;
    bool stopped = false;
    /// The server's note on the printer, such as why it refuses jobs; empty if it has none.
    QString reason;
};
QueueState print_queue_state(const QString& queue);

} // namespace orv
