#include "platform/printer.h"

#include "platform/application.h"
#include "platform/file_types.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/print_server.h"
#include "platform/screen_room.h"
#include "platform/title_bar.h"

#include <QBuffer>
#include <QChildEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTimer>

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

/// Qt asks the print server for its printers without a limit, so a server that does not answer is not
/// asked: the printer is then a PDF file until the set-up chooses another.
void create_printer() {
    const Hourglass waiting;
    const ServerAnswer server = print_server_answers();
    ignore_print_server(server.outcome != ServerAnswer::done);
    the_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (server.outcome != ServerAnswer::done) {
        ignore_print_server(false);
        show_message(server.reason + " Bis Sie in der Druckereinstellung einen Drucker wählen, wird in eine "
                                     "PDF-Datei gedruckt.");
    }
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
    return printer().outputFormat() == QPrinter::PdfFormat;
}

/// Empty when the user gives up. `folder_or_file` is where the dialog starts; in a folder it proposes
/// `name`.
QString choose_pdf_file(const QString& caption, const QString& folder_or_file, const QString& name,
                        bool confirms_overwrite) {
    FileDialog dialog(front_window(), caption, folder_or_file, "PDF-Dateien (*.pdf)");
    make_room_for_title(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirms_overwrite);
    dialog.setDefaultSuffix("pdf");
    if (QFileInfo(folder_or_file).isDir())
        dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    hand_focus_back(dialog);
    return dialog.selectedFiles().first();
}

/// Empty when the user gives up. The dialog asks before it replaces a file.
QString ask_for_pdf_file(const QString& title) {
    const QString path = choose_pdf_file(title + " in eine PDF-Datei drucken",
                                         pdf_proposal.isEmpty() ? QDir::homePath() : pdf_proposal,
                                         QString(title).replace('/', '-') + ".pdf", true);
    if (!path.isEmpty())
        pdf_proposal = QFileInfo(path).absolutePath();
    return path;
}

/// Alt+O and Alt+A, as in every dialog of ours; Qt's German OK and Abbrechen have no keys of their own.
void give_keys(const QWidget& window) {
    for (const QDialogButtonBox* buttons : window.findChildren<QDialogButtonBox*>()) {
        if (QPushButton* confirm = buttons->button(QDialogButtonBox::Ok))
            confirm->setText("&OK");
        if (QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel))
            cancel->setText("&Abbrechen");
    }
}

/// With a large font a dialog of Qt's can be taller than the screen: all that it holds but its buttons
/// then scrolls.
void fit_screen(QDialog& dialog) {
    QLayout* layout = dialog.layout();
    for (int index = 0; layout && index < layout->count(); ++index) {
        if (QWidget* part = layout->itemAt(index)->widget(); part && !qobject_cast<QDialogButtonBox*>(part)) {
            scroll_to_fit(dialog, *part);
            return;
        }
    }
}

/// The set-up makes its dialog of printer properties only when that is asked for, and anew for another
/// printer, so each window that it opens gets its keys, and is fitted to the screen, as it is shown. File
/// dialogs are ours already.
class KeysForOpenedWindows : public QObject {
public:
    explicit KeysForOpenedWindows(QWidget& opener) { opener.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded) {
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        } else if (auto* window = qobject_cast<QDialog*>(watched);
                   event->type() == QEvent::Show && window && !qobject_cast<QFileDialog*>(window)) {
            give_keys(*window);
            if (!window->findChild<QScrollArea*>("FieldScroller", Qt::FindDirectChildrenOnly))
                fit_screen(*window);
        }
        return false;
    }
};

/// The set-up's own choice of a PDF file would be the only file dialog without the columns and keys of
/// ours.
void choose_pdf_file_with_ours(QPrintDialog& dialog) {
    auto* browse = dialog.findChild<QAbstractButton*>("fileBrowser");
    auto* file = dialog.findChild<QLineEdit*>("filename");
    auto* printers = dialog.findChild<QComboBox*>("printers");
    if (!browse || !file || !printers)
        return;
    QObject::disconnect(browse, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(browse, &QAbstractButton::clicked, &dialog, [file, printers] {
        // The file is only proposed here: each job asks for its own before it replaces one.
        const QString path = choose_pdf_file(
            "In Datei drucken ...", file->text().isEmpty() ? QDir::homePath() : file->text(), {}, false);
        if (path.isEmpty())
            return;
        file->setText(path);
        // The last printer is the PDF file.
        printers->setCurrentIndex(printers->count() - 1);
    });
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

/// Where Qt keeps the options that the set-up's properties have chosen, as name and value by turns.
constexpr auto chosen_options = QPrintEngine::PrintEnginePropertyKey(0xfe00);

/// What the set-up has chosen besides the printer and the copies. The pages of a job are its own.
QStringList server_options(Orientation orientation) {
    QStringList options{"media=" + layout_for(orientation).pageSize().key()};
    if (printer().duplex() == QPrinter::DuplexLongSide)
        options << "sides=two-sided-long-edge";
    else if (printer().duplex() == QPrinter::DuplexShortSide)
        options << "sides=two-sided-short-edge";
    const QStringList chosen = printer().printEngine()->property(chosen_options).toStringList();
    for (qsizetype index = 0; index + 1 < chosen.size(); index += 2) {
        const QString& name = chosen[index];
        if (name != "page-ranges" && name != "page-set" && name != "media" && name != "sides")
            options << name + "=" + chosen[index + 1];
    }
    return options;
}

/// Qt's print engine would not say whether the server took the job, so the job is handed over by us.
void run_on_printer(const Job& job) {
    const QString target = "auf " + printer().printerName();
    const ServerAnswer answer =
        hand_to_print_server({printer().printerName(), job.title, document_of(job, target),
                              printer().copyCount(), server_options(job.orientation)});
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

ServerAnswer server_for_the_set_up() {
    const Hourglass waiting;
    return print_server_answers();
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

void set_up_printer() {
    // Qt's dialog would wait for a print server that does not answer as long as the server lives.
    if (const ServerAnswer server = server_for_the_set_up(); server.outcome != ServerAnswer::done) {
        show_message(server.reason +
                     " Die Druckereinstellung lässt sich erst wieder öffnen, wenn er antwortet.");
        return;
    }
    QPrintDialog dialog(&printer(), front_window());
    dialog.setObjectName("PrinterSetupDialog1");
    dialog.setWindowTitle("Druckereinstellung");
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The button says "Drucken", but nothing is printed here.
    give_keys(dialog);
    // The pages are those of each job, not a choice that would hold for every later one. Qt shows the
    // choice as the dialog opens.
    QTimer::singleShot(0, &dialog, [&dialog] {
        for (const char* pages : {"gbPrintRange", "pageSetLabel", "pageSetCombo"}) {
            if (auto* part = dialog.findChild<QWidget*>(pages))
                part->hide();
        }
    });
    const KeysForOpenedWindows keys(dialog);
    choose_pdf_file_with_ours(dialog);
    if (dialog.exec() == QDialog::Accepted && prints_to_file())
        pdf_proposal = printer().outputFileName();
    hand_focus_back(dialog);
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
