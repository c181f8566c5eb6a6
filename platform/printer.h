#pragma once

#include "platform/error.h"
#include "platform/page.h"

#include <QRect>

class QImage;
class QPrinter;

namespace orv {

/// A print job could not be started.
class PrintStartError : public Error {
public:
    using Error::Error;
};

/// A print job was started but could not be finished.
class PrintFinishError : public Error {
public:
    using Error::Error;
};

/// The printer of this run: its paper, which is at first A4 portrait, and its copies. Asking for it first
/// asks the print server, within its patience, for its default printer.
QPrinter& printer();

/// The print server's printer that every job goes to; empty when each job goes into a PDF file that it asks
/// for.
const QString& printer_queue();
void choose_printer_queue(const QString& queue);

/// The printer set-up dialog; its choice holds until the program ends.
void set_up_printer();

/// The printer's paper, in the units of a `Page`.
struct Paper {
    QSize sheet;
    QRect printable;
    QString name; ///< as the set-up calls its size, such as A4
};

/// Whether a job takes the paper as the set-up turned it, or upright whatever the set-up says, as the
/// forms and attachments need, whose places are those of an upright sheet.
enum class Orientation { as_set_up, upright };

Paper printer_paper(Orientation orientation = Orientation::as_set_up);

/// Each prints one job and throws one of the two errors above. When the printer is a PDF file, the
/// user names it for every job, and may give the job up instead.
void print_pages(const QString& title, const std::vector<Page>& pages,
                 Orientation orientation = Orientation::as_set_up);
void print_picture(const QString& title, const QImage& picture);

} // namespace orv
