#include "platform/printer.h"

#include "platform/application.h"
#include "platform/file_types.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/print_server.h"
#include "platform/printer_setup.h"
#include "platform/title_bar.h"

#include <QBuffer>
#include <QFileDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>
#include <memory>

namespace orv {
namespace {

constexpr double units_per_inch = 25.4 * units_per_mm;
constexpr double screen_pixels_per_inch = 96;

/// Nearly every printer reaches this close to the edge, so a page lies alike on all of them and in a PDF
/// file.
constexpr double margin_mm = 5;

/// A picture keeps this far inside the printable area.
constexpr int picture_inset = 15 * units_per_mm;

std::unique_ptr<QPrinter> the_printer;

/// The print server's printer of every job; empty for a PDF file.
QString the_queue;

/// The file or directory at which the next question for a PDF file starts.
QString pdf_proposal;

struct Job {
    QString title;
    std::size_t page_count;
    std::function<void(QPainter&, std::size_t page)> draw;
    Orientation orientation = Orientation::as_set_up;
};

void keep_margins(QPrinter& device) {
    QPageLayout layout = device.pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    device.setPageMargins(layout.minimumMargins() | QMarginsF(margin_mm, margin_mm, margin_mm, margin_mm),
                          QPageLayout::Millimeter);
}

/// Qt would ask the print server without a limit, so Qt is never let ask it: to Qt the printer is a PDF
/// file, and the server's printers are known and given their jobs by us. The first printer is the server's
/// default one; where the server does not answer, a PDF file until the set-up chooses another.
void create_printer() {
    const Hourglass waiting;
    ignore_print_server(true);
    the_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    ignore_print_server(false);
    the_printer->setOutputFormat(QPrinter::PdfFormat);
    if (const ServerQueues server = print_server_queues(); server.answer.outcome != ServerAnswer::done)
        show_message(server.answer.reason +
                     " Bis Sie in der Druckereinstellung einen Drucker wählen, wird in "
                     "eine PDF-Datei gedruckt.");
    else
        the_queue = server.default_name;
    // The printer must not outlive the application object.
    qAddPostRoutine([] { the_printer.reset(); });
    the_printer->setPageSize(QPageSize(QPageSize::A4));
    const bool is_portrait = the_printer->setPageOrientation(QPageLayout::Portrait);
    keep_margins(*the_printer);
    if (!is_portrait)
        show_message("Ihr Drucker kann wahrscheinlich keine Formulare drucken.");
}

QPageLayout layout_for(Orientation orientation) {
    QPageLayout layout = printer().pageLayout();
    if (orientation == Orientation::upright)
        layout.setOrientation(QPageLayout::Portrait);
    return layout;
}

bool prints_to_file() {
    return printer_queue().isEmpty();
}

/// Empty when the user gives up. The dialog asks before it replaces a file.
QString ask_for_pdf_file(const QString& title) {
    FileDialog dialog(front_window(), title + " in eine PDF-Datei drucken",
                      pdf_proposal.isEmpty() ? QDir::homePath() : pdf_proposal, "PDF-Dateien (*.pdf)");
    make_room_for_title(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("pdf");
    dialog.selectFile(QString(title).replace('/', '-') + ".pdf");
    if (dialog.exec() != QDialog::Accepted)
        return {};
    hand_focus_back(dialog);
    const QString path = dialog.selectedFiles().first();
    pdf_proposal = QFileInfo(path).absolutePath();
    return path;
}

[[noreturn]] void fail_to_start(const QString& target, const QString& reason = {}) {
    throw PrintStartError("Kann den Druck " + target + " nicht beginnen" +
                          (reason.isEmpty() ? "" : ": " + reason));
}

[[noreturn]] void fail_to_finish(const QString& target, const QString& reason = {}) {
    throw PrintFinishError("Kann den Druck " + target + " nicht abschließen" +
                           (reason.isEmpty() ? "" : ": " + reason));
}

void run(const Job& job, QPagedPaintDevice& device, const QString& target) {
    QPainter painter;
    if (!painter.begin(&device))
        fail_to_start(target);
    painter.scale(device.logicalDpiX() / units_per_inch, device.logicalDpiY() / units_per_inch);
    for (std::size_t page = 0; page < job.page_count; ++page) {
        if (page > 0 && !device.newPage())
            fail_to_finish(target);
        job.draw(painter, page);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    if (!painter.end())
        fail_to_finish(target);
}

/// The job as a PDF document in memory.
QByteArray document_of(const Job& job, const QString& target) {
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    QPdfWriter writer(&document);
    writer.setTitle(job.title);
    writer.setCreator(QCoreApplication::applicationName());
    writer.setResolution(printer().resolution());
    writer.setPageLayout(layout_for(job.orientation));
    run(job, writer, target);
    return document.data();
}

/// Qt's print engine would not say whether the server took the job, so the job is handed over by us. The
/// document turns its pages as the set-up has chosen; the server is told only the paper.
void run_on_printer(const Job& job) {
    const QString target = "auf " + printer_queue();
    const ServerAnswer answer =
        hand_to_print_server({printer_queue(),
                              job.title,
                              document_of(job, target),
                              printer().copyCount(),
                              {"media=" + layout_for(job.orientation).pageSize().key()}});
    if (answer.outcome == ServerAnswer::refused)
        fail_to_start(target, answer.reason);
    if (answer.outcome == ServerAnswer::failed)
        fail_to_finish(target, answer.reason);
}

/// Qt does not notice a full disk, so the document is made in memory and written by us.
void run_into_file(const Job& job, const QString& path) {
    const QString target = "in die Datei " + path;
    if (!QSaveFile(path).open(QIODevice::WriteOnly))
        fail_to_start(target);
    const QByteArray document = document_of(job, target);
    try {
        replace_file(path, document);
    } catch (const Error&) {
        fail_to_finish(target);
    }
}

void print(const Job& job) {
    if (!prints_to_file()) {
        const Hourglass waiting;
        run_on_printer(job);
    } else if (const QString path = ask_for_pdf_file(job.title); !path.isEmpty()) {
        const Hourglass waiting;
        run_into_file(job, path);
    }
}

ServerQueues server_for_the_set_up() {
    const Hourglass waiting;
    return print_server_queues();
}

QRect in_page_units(const QRectF& millimetres) {
    return {(millimetres.topLeft() * units_per_mm).toPoint(), (millimetres.size() * units_per_mm).toSize()};
}

} // namespace

QPrinter& printer() {
    if (!the_printer)
        create_printer();
    return *the_printer;
}

const QString& printer_queue() {
    printer();
    return the_queue;
}

void choose_printer_queue(const QString& queue) {
    printer();
    the_queue = queue;
}

void set_up_printer() {
    const ServerQueues server = server_for_the_set_up();
    if (server.answer.outcome != ServerAnswer::done) {
        show_message(server.answer.reason +
                     " Die Druckereinstellung lässt sich erst wieder öffnen, wenn er antwortet.");
        return;
    }
    QPrinter& device = printer();
    const PrinterChoice before{the_queue, device.pageLayout().pageSize(), device.pageLayout().orientation(),
                               device.copyCount()};
    const std::optional<PrinterChoice> after = ask_printer_choice(before, server.names);
    if (!after)
        return;
    // Only what the user has changed: the rest stays as it is, margins included.
    the_queue = after->queue;
    if (!after->paper.isEquivalentTo(before.paper)) {
        device.setPageSize(after->paper);
        keep_margins(device);
    }
    if (after->orientation != before.orientation)
        device.setPageOrientation(after->orientation);
    if (after->copies != before.copies)
        device.setCopyCount(after->copies);
}

Paper printer_paper(Orientation orientation) {
    const QPageLayout layout = layout_for(orientation);
    return {in_page_units(layout.fullRect(QPageLayout::Millimeter)).size(),
            in_page_units(layout.paintRect(QPageLayout::Millimeter)), layout.pageSize().name()};
}

void print_pages(const QString& title, const std::vector<Page>& pages, Orientation orientation) {
    print({title, pages.size(), [&](QPainter& painter, std::size_t page) { draw_page(painter, pages[page]); },
           orientation});
}

void print_picture(const QString& title, const QImage& picture) {
    const QSizeF room = printer_paper().printable.size() - 2 * QSize(picture_inset, picture_inset);
    const QSizeF as_on_screen = picture.deviceIndependentSize() * units_per_inch / screen_pixels_per_inch;
    const QRectF area(QPoint(picture_inset, picture_inset),
                      as_on_screen.scaled(as_on_screen.boundedTo(room), Qt::KeepAspectRatio));
    print({title, 1, [&](QPainter& painter, std::size_t) {
               painter.setRenderHint(QPainter::LosslessImageRendering);
               painter.drawImage(area, picture);
           }});
}

} // namespace orv
