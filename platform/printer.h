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

/// The printer of this run, at first A4 portrait. Asking for it wakes the print system, which can be slow.
QPrinter& printer();

/// The printer set-up dialog; its choice holds until the program ends.
void set_up_printer();

/// The printer's paper, in the units of a `Page`.
struct Paper {
    QSize sheet;
    QRect printable;
};

Paper printer_paper();

/// Each prints one job and throws one of the two errors above. When the printer is a PDF file, the
/// user names it for every job, and may give the job up instead.
void print_pages(const QString& title, const std::vector<Page>& pages);
void print_picture(const QString& title, const QImage& picture);

} // namespace orv
