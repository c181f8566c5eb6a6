/*
 * Prints to a print server of the test's own and compares what arrives there, pages as well as job
 * attributes, with what was asked for. Tests choose a queue by name, where the empty name stands
 * for printing to a PDF file, and then print or open the set-up dialog, which a script handed to
 * will_handle() beforehand works. The server can refuse jobs, lose a queue, end or fall silent.
 * The printer is shared by the whole program, so settings and the chosen queue outlast a single
 * call.
 */
#include "platform/printer.h"

#include "platform/files.h"
#include "tests/support/own_print_server.h"
#include "tests/support/printed_pdf.h"
#include "tests/support/window_test.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPrintEngine>
#include <QPrinter>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

namespace orv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

// As std::string, so that gMock's string matchers apply and failures print readable text.
std::vector<std::string> told(const QStringList& messages) {
    std::vector<std::string> texts;
    for (const QString& message : messages)
        texts.push_back(message.toStdString());
    return texts;
}

/// The printer is one of a print server's queues.
class PrintServerTest : public WindowTest {
protected:
    // server_ is a member, so it is up before this body runs and its queue can be chosen.
    PrintServerTest() { choose_printer_queue(OwnPrintServer::taking); }

    void print_word(const QString& word) { print_pages("Probe", {{{QPoint(0, 0), word}}}); }

    /// What the server holds as the document of its only job.
    std::vector<PrintedPage> printed() {
        // Exactly one job is expected, so this also catches a job sent twice. EXPECT_EQ does not
        // leave the function, hence the test for an empty list before the first document is taken.
        const std::vector<std::string> documents = server_.documents();
        EXPECT_EQ(documents.size(), 1U);
        if (documents.empty())
            return {};
        replace_file(temp_path("Auftrag.pdf"), QByteArray::fromStdString(documents[0]));
        return read_pdf(temp_path("Auftrag.pdf"));
    }

    OwnPrintServer server_;
};

TEST_F(PrintServerTest, TheServerTakesAllPagesAndTheCopiesCollated) {
    printer().setCopyCount(2);
    // Where Qt's set-up would leave its choice of pages.
    printer().printEngine()->setProperty(QPrintEngine::PrintEnginePropertyKey(0xfe00),
                                         QStringList{"page-ranges", "2-2", "page-set", "odd"});
    // Neither setting may change the document: two copies are asked of the server by an attribute
    // and do not double the pages, and the page choice left in the engine must not drop "zwei".
    print_pages("Probe", {{{QPoint(0, 0), "eins"}}, {{QPoint(0, 0), "zwei"}}});
    const std::vector<PrintedPage> pages = printed();
    ASSERT_EQ(pages.size(), 2U);
    EXPECT_THAT(pages[1].lines(), ElementsAre("zwei"));
    EXPECT_EQ(server_.job_attribute(1, "copies"), "2");
    EXPECT_EQ(server_.job_attribute(1, "multiple-document-handling"), "separate-documents-collated-copies");
    EXPECT_EQ(server_.job_attribute(1, "job-name"), "Probe");
    // An empty value: the attribute left in the engine did not travel with the job.
    EXPECT_EQ(server_.job_attribute(1, "page-ranges"), "");
    EXPECT_EQ(server_.job_attribute(1, "page-set"), "");
}

TEST_F(PrintServerTest, AJobThatTheServerDoesNotTakeSaysWhyAndNamesThePrinter) {
    const struct {
        const char* printer;
        std::function<void()> before;
        const char* reason;
    } cases[] = {
        {OwnPrintServer::refusing, [] {}, "Der Drucker nimmt keine Aufträge an. Grund: Wartung"},
        {OwnPrintServer::taking, [&] { server_.remove_queue(OwnPrintServer::taking); },
         "Den Drucker gibt es auf dem Druckserver nicht mehr."},
        {OwnPrintServer::taking, [&] { server_.end(); }, "Der Druckserver ist nicht erreichbar."},
    };
    for (const auto& [name, before, reason] : cases) {
        SCOPED_TRACE(reason);
        choose_printer_queue(name);
        // Comes after the choice of the queue, so the trouble starts between choosing and
        // printing.
        before();
        EXPECT_THAT(
            [&] { print_word("Wort"); },
            ThrowsMessage<PrintStartError>(AllOf(HasSubstr(std::string("auf ") + name), HasSubstr(reason))));
    }
    EXPECT_THAT(server_.documents(), IsEmpty());
}

/// Whether the windows were painted and the hourglass was up while the program waited.
struct Waiting {
    Waiting() {
        // Fires only if events are handled during the wait, which is what went_on records. The
        // cursor is read at that moment, as it is back to normal once the wait is over. The timer
        // holds this, so a Waiting has to stay in place until the second has passed.
        QTimer::singleShot(1000, [this] {
            went_on = true;
            const QCursor* cursor = QApplication::overrideCursor();
            hourglass = cursor && cursor->shape() == Qt::WaitCursor;
        });
    }
    bool went_on = false;
    bool hourglass = false;
};

TEST_F(PrintServerTest, AServerThatDoesNotAnswerIsGivenUpWhileTheWindowsGoOn) {
    server_.pause();
    // Made before the print, so that its timer falls into the wait.
    const Waiting job;
    EXPECT_THAT([&] { print_word("Wort"); },
                ThrowsMessage<PrintStartError>(AllOf(HasSubstr(std::string("auf ") + OwnPrintServer::taking),
                                                     HasSubstr("Der Druckserver antwortet nicht."))));
    EXPECT_TRUE(job.went_on);
    EXPECT_TRUE(job.hourglass);

    const Waiting set_up;
    // Printing throws, but the set-up reports the silent server in a box itself, so the call
    // returns.
    set_up_printer();
    EXPECT_THAT(told(messages()), ElementsAre(StartsWith("Der Druckserver antwortet nicht.")));
    EXPECT_TRUE(set_up.went_on);

    server_.go_on();
    print_word("Wort");
    // printed() insists on one document, so the job that was given up must not turn up after all.
    EXPECT_THAT(printed().at(0).lines(), ElementsAre("Wort"));
}

/// The printer is made once, in the test.
class PausedPrintServer : public WindowTest {
protected:
    // Derived from WindowTest and not from PrintServerTest, whose constructor already chooses a
    // queue while the server answers.
    PausedPrintServer() { server_.pause(); }

    OwnPrintServer server_;
};

TEST_F(PausedPrintServer, APrinterThatDoesNotAnswerAtFirstLeavesAPdfFile) {
    // The server's silence is met here and told once; the empty name means that printing goes to a
    // PDF file from now on.
    EXPECT_EQ(printer_queue(), "");
    EXPECT_THAT(told(messages()), ElementsAre(StartsWith("Der Druckserver antwortet nicht.")));
    // Has to be set before printing, which then asks for the file's name.
    will_choose_file(temp_path("Druck.pdf"));
    print_pages("Probe", {{{QPoint(0, 0), "Wort"}}});
    EXPECT_THAT(read_pdf(temp_path("Druck.pdf")).at(0).lines(), ElementsAre("Wort"));
    EXPECT_THAT(server_.documents(), IsEmpty());
}

/// Leaves the printer set-up as a user can.
enum class Way { ok, cancel, escape, close_box };

void leave(QWidget& dialog, Way way) {
    switch (way) {
    case Way::ok:
        press(dialog, Qt::ALT | Qt::Key_O);
        break;
    case Way::cancel:
        press(dialog, Qt::ALT | Qt::Key_A);
        break;
    case Way::escape:
        press(dialog, Qt::Key_Escape);
        break;
    case Way::close_box:
        dialog.close();
        break;
    }
    // A button acts a moment after its key, so the dialog may still be visible here. Callers may
    // rely on its being closed afterwards.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }));
}

// The entry that the set-up shows where printer_queue() gives an empty name.
constexpr char to_file[] = "In PDF-Datei drucken";

TEST_F(PrintServerTest, TheSetUpOpensOnTheChoiceInForceAndOnlyOkChangesIt) {
    // With any way but ok, the queue afterwards is the one before, whatever was chosen. A null
    // choice leaves the entry untouched: OK then confirms the PDF file although the server has a
    // default printer.
    const struct {
        const char* in_force;
        const char* chosen;
        Way way;
        const char* after;
    } cases[] = {
        {OwnPrintServer::taking, to_file, Way::cancel, OwnPrintServer::taking},
        {OwnPrintServer::taking, to_file, Way::escape, OwnPrintServer::taking},
        {OwnPrintServer::taking, to_file, Way::close_box, OwnPrintServer::taking},
        // The PDF file asks for no name here: each print asks for its own.
        {OwnPrintServer::taking, to_file, Way::ok, ""},
        {"", OwnPrintServer::taking, Way::cancel, ""},
        {"", OwnPrintServer::taking, Way::close_box, ""},
        {"", nullptr, Way::ok, ""},
        {"", OwnPrintServer::refusing, Way::ok, OwnPrintServer::refusing},
    };
    server_.make_default(OwnPrintServer::taking);
    for (const auto& [in_force, chosen, way, after] : cases) {
        SCOPED_TRACE(std::string(in_force) + " -> " + (chosen ? chosen : "nothing") + ", way " +
                     std::to_string(static_cast<int>(way)));
        choose_printer_queue(in_force);
        will_handle("PrinterSetupDialog1", [&](QWidget& dialog) {
            EXPECT_EQ(text_of(dialog, "printers"), *in_force ? in_force : to_file);
            if (chosen)
                enter(dialog, "printers", chosen);
            leave(dialog, way);
        });
        set_up_printer();
        EXPECT_EQ(printer_queue(), after);
    }
    EXPECT_THAT(told(messages()), IsEmpty());

    // The last choice is more than a name: a print now goes to the file, and the server gets
    // nothing.
    will_choose_file(temp_path("Druck.pdf"));
    choose_printer_queue("");
    print_word("Datei");
    EXPECT_THAT(read_pdf(temp_path("Druck.pdf")).at(0).lines(), ElementsAre("Datei"));
    EXPECT_THAT(server_.documents(), IsEmpty());
}

TEST_F(PrintServerTest, TheSetUpShowsWhetherThePrinterTakesJobsAndWhy) {
    will_handle("PrinterSetupDialog1", [&](QWidget& dialog) {
        const auto& state = control<QLabel>(dialog, "state");
        // The state comes from the server after the dialog is open, so it is waited for, here and
        // after the change of printer.
        EXPECT_TRUE(QTest::qWaitFor([&] { return state.text() == "Bereit."; })) << state.text().toStdString();
        enter(dialog, "printers", OwnPrintServer::refusing);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return state.text() == "Nimmt keine Aufträge an. Grund: Wartung";
        })) << state.text().toStdString();
        press(dialog, Qt::Key_Escape);
    });
    set_up_printer();
}

/// The owner's note is the server's text, shown as written: markup in it is no markup to the set-up.
TEST_F(PrintServerTest, TheSetUpShowsTheOwnersNoteAsWritten) {
    // Gives the queue a new note in place of the one that the other tests expect.
    server_.refuse(OwnPrintServer::refusing, "<h1>Toner</h1> leer");
    will_handle("PrinterSetupDialog1", [&](QWidget& dialog) {
        auto& state = control<QLabel>(dialog, "state");
        enter(dialog, "printers", OwnPrintServer::refusing);
        const QString shown = "Nimmt keine Aufträge an. Grund: <h1>Toner</h1> leer";
        // text() returns the string as it was set, tags included, even from a label that renders
        // them. The accessible name below is what tells: it would lack the tags if the label took
        // them for markup.
        EXPECT_TRUE(QTest::qWaitFor([&] { return state.text() == shown; })) << state.text().toStdString();
        // What the label shows, as a screen reader reads it.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&state)->text(QAccessible::Name), shown);
        press(dialog, Qt::Key_Escape);
    });
    set_up_printer();
}

/// A printer's name may be as long as the server allows: the set-up keeps its width, and the name is chosen
/// whole.
TEST_F(PrintServerTest, TheSetUpKeepsItsWidthForALongPrinterName) {
    // Measured while the list holds the server's usual short names, as the width to compare with.
    int usual_width = 0;
    will_handle("PrinterSetupDialog1", [&](QWidget& dialog) {
        usual_width = dialog.width();
        press(dialog, Qt::Key_Escape);
    });
    set_up_printer();
    const std::string longest(127, 'D');
    // Added after the first dialog has closed, so the second finds it when it fills its list.
    server_.add_queue(longest);
    will_handle("PrinterSetupDialog1", [&](QWidget& dialog) {
        EXPECT_EQ(dialog.width(), usual_width);
        enter(dialog, "printers", QString::fromStdString(longest));
        // Checked again, since the long name is now the one shown and not just an entry in the
        // list.
        EXPECT_EQ(dialog.width(), usual_width);
        leave(dialog, Way::ok);
    });
    set_up_printer();
    EXPECT_EQ(printer_queue(), QString::fromStdString(longest));
}

/// Every control of the set-up ends up in the job; a choice that no job would carry is not offered.
TEST_F(PrintServerTest, EveryChoiceOfTheSetUpReachesTheJob) {
    // Layout and copies belong to the shared printer. The guard also restores them when an ASSERT
    // leaves the test early.
    const auto restore = qScopeGuard([usual = printer().pageLayout(), copies = printer().copyCount()] {
        printer().setPageLayout(usual);
        printer().setCopyCount(copies);
    });
    will_handle("PrinterSetupDialog1", [&](QWidget& dialog) {
        QStringList offered;
        for (const QWidget* part : dialog.findChildren<QWidget*>()) {
            // Collects what a user can reach by keyboard. The line edit inside a spin box is
            // skipped, as the box itself is already counted. A control added to the dialog makes
            // the list below fail until its effect on the job is tested too.
            if (part->focusPolicy() == Qt::NoFocus || !part->isVisibleTo(&dialog) ||
                part->parentWidget()->inherits("QAbstractSpinBox"))
                continue;
            const auto* button = qobject_cast<const QAbstractButton*>(part);
            offered << (button ? button->text() : part->objectName());
        }
        offered.sort();
        EXPECT_EQ(offered, QStringList({"&Abbrechen", "&Hochformat", "&OK", "&Querformat", "copies", "paper",
                                        "printers"}));
        enter(dialog, "paper", "A5");
        click(dialog, "landscape");
        enter(dialog, "copies", "2");
        leave(dialog, Way::ok);
    });
    set_up_printer();
    print_pages("Probe", {{{QPoint(0, 0), "eins"}}, {{QPoint(0, 0), "zwei"}}});
    const std::vector<PrintedPage> pages = printed();
    ASSERT_EQ(pages.size(), 2U);
    // A5 is 148 mm by 210 mm upright, so landscape swaps the two. The second page is measured to
    // show that the layout does not end with the first.
    EXPECT_NEAR(pages[1].sheet.width(), 210, 0.5);
    EXPECT_NEAR(pages[1].sheet.height(), 148, 0.5);
    EXPECT_EQ(server_.job_attribute(1, "media"), "A5");
    EXPECT_EQ(server_.job_attribute(1, "copies"), "2");
    EXPECT_EQ(server_.job_attribute(1, "multiple-document-handling"), "separate-documents-collated-copies");
}

/// While the set-up is open, the server stops answering: the set-up waits as a print does and keeps what
/// the user has chosen.
TEST_F(PrintServerTest, TheSetUpOutlivesAServerThatStopsWhileItIsOpen) {
    const auto restore = qScopeGuard([usual = printer().pageLayout()] { printer().setPageLayout(usual); });
    will_handle("PrinterSetupDialog1", [&](QWidget& dialog) {
        const auto& state = control<QLabel>(dialog, "state");
        // The first question to the server has to be answered before it is paused, so that the
        // silence meets the next one.
        EXPECT_TRUE(QTest::qWaitFor([&] { return state.text() == "Bereit."; }));
        enter(dialog, "paper", "A5");
        server_.pause();
        const Waiting waiting;
        // Choosing another printer asks for its state, and this question gets no answer.
        enter(dialog, "printers", OwnPrintServer::refusing);
        QStringList told_now;
        // Well beyond the server's patience.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                // messages() hands over what has come since the last call, so the texts are
                // gathered here; asking again after the wait would find none.
                told_now += messages();
                return !told_now.isEmpty();
            },
            120'000));
        EXPECT_THAT(told(told_now), ElementsAre("Der Druckserver antwortet nicht."));
        EXPECT_TRUE(waiting.went_on);
        EXPECT_TRUE(waiting.hourglass);
        ASSERT_TRUE(dialog.isVisible());
        EXPECT_EQ(text_of(dialog, "printers"), OwnPrintServer::refusing);
        EXPECT_EQ(text_of(dialog, "paper"), "A5");
        // The server is still silent, yet OK takes over the printer and the paper.
        leave(dialog, Way::ok);
    });
    set_up_printer();
    EXPECT_EQ(printer_queue(), OwnPrintServer::refusing);
    EXPECT_EQ(printer_paper().name, "A5");

    server_.go_on();
    // OK asks the server nothing.
    will_handle("PrinterSetupDialog1", [&](QWidget& dialog) {
        const auto& state = control<QLabel>(dialog, "state");
        // Once the state is shown no question is open, so a message from here on could come only
        // from the steps below.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !state.text().isEmpty(); }));
        server_.pause();
        enter(dialog, "printers", to_file);
        leave(dialog, Way::ok);
    });
    set_up_printer();
    EXPECT_EQ(printer_queue(), "");
    // No word about the silent server: neither the entry for the PDF file nor OK needs an answer
    // from it.
    EXPECT_THAT(told(messages()), IsEmpty());
    server_.go_on();
}

} // namespace
} // namespace orv
