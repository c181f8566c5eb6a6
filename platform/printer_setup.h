#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QStringList>

#include <optional>

namespace orv {

/// What the printer set-up chooses.
struct PrinterChoice {
    /// A printer of the print server; empty for a PDF file, which each job asks for.
    QString queue;
    QPageSize paper;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int copies = 1;
};

/// The set-up "Druckereinstellung", opened on `choice` with the server's printers `queues`. What the user
/// has chosen on OK; nothing on Abbrechen, Esc or the close box.
std::optional<PrinterChoice> ask_printer_choice(const PrinterChoice& choice, const QStringList& queues);

} // namespace orv
