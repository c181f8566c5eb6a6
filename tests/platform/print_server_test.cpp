#include "platform/printer.h"

#include "platform/files.h"
#include "tests/support/own_print_server.h"
#include "tests/support/printed_pdf.h"
#include "tests/support/window_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPrintEngine>
#include <QPrinter>
#include <QTimer>

namespace orv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

std::vector<std::string> told(const QStringList& messages) {
    std::vector<std::string> texts;
    for (const QString& message : messages)
        texts.push_back(message.toStdString());
    return texts;
}

/// The printer is one of a print server's queues.
class PrintServerTest : public WindowTest {
protected:
    PrintServerTest() { printer().setPrinterName(OwnPrintServer::taking); }

    void print_word(const QString& word) { print_pages("Probe", {{{QPoint(0, 0), word}}}); }

    /// What the server holds as the document of its only job.
    std::vector<PrintedPage> printed() {
        const std::vector<std::string> documents = server_.documents();
        EXPECT_EQ(documents.size(), 1U);
        if (documents.empty())
            return {};
        replace_file(temp_path("Auftrag.pdf"), QByteArray::fromStdString(documents[0]));
        return read_pdf(temp_path("Auftrag.pdf"));
    }

    OwnPrintServer server_;
};

TEST_F(PrintServerTest, TheServerTakesAllPagesAndTheCopies) {
    printer().setCopyCount(2);
    // Where Qt's set-up would leave its choice of pages.
    printer().printEngine()->setProperty(QPrintEngine::PrintEnginePropertyKey(0xfe00),
                                         QStringList{"page-ranges", "2-2", "page-set", "odd"});
    print_pages("Probe", {{{QPoint(0, 0), "eins"}}, {{QPoint(0, 0), "zwei"}}});
    const std::vector<PrintedPage> pages = printed();
    ASSERT_EQ(pages.size(), 2U);
    EXPECT_THAT(pages[1].lines(), ElementsAre("zwei"));
    EXPECT_EQ(server_.job_attribute(1, "copies"), "2");
    EXPECT_EQ(server_.job_attribute(1, "job-name"), "Probe");
    EXPECT_EQ(server_.job_attribute(1, "page-ranges"), "");
    EXPECT_EQ(server_.job_attribute(1, "page-set"), "");
}

TEST_F(PrintServerTest, AJobThatTheServerDoesNotTakeSaysWhyAndNamesThePrinter) {
    const struct {
        const char* printer;
        std::function<void()> before;
        const char* reason;
    } cases[] = {
        {OwnPrintServer::refusing, [] {}, "Der Drucker nimmt keine Aufträge an."},
        {OwnPrintServer::taking, [&] { server_.remove_queue(OwnPrintServer::taking); },
         "Den Drucker gibt es auf dem Druckserver nicht mehr."},
        {OwnPrintServer::taking, [&] { server_.end(); }, "Der Druckserver ist nicht erreichbar."},
    };
    for (const auto& [name, before, reason] : cases) {
        SCOPED_TRACE(reason);
        printer().setPrinterName(name);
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
    const Waiting job;
    EXPECT_THAT([&] { print_word("Wort"); },
                ThrowsMessage<PrintStartError>(AllOf(HasSubstr(std::string("auf ") + OwnPrintServer::taking),
                                                     HasSubstr("Der Druckserver antwortet nicht."))));
    EXPECT_TRUE(job.went_on);
    EXPECT_TRUE(job.hourglass);

    const Waiting set_up;
    set_up_printer();
    EXPECT_THAT(told(messages()), ElementsAre(StartsWith("Der Druckserver antwortet nicht.")));
    EXPECT_TRUE(set_up.went_on);

    server_.go_on();
    print_word("Wort");
    EXPECT_THAT(printed().at(0).lines(), ElementsAre("Wort"));
}

/// The printer is made once, in the test.
class PausedPrintServer : public WindowTest {
protected:
    PausedPrintServer() { server_.pause(); }

    OwnPrintServer server_;
};

TEST_F(PausedPrintServer, APrinterThatDoesNotAnswerAtFirstLeavesAPdfFile) {
    EXPECT_EQ(printer().outputFormat(), QPrinter::PdfFormat);
    EXPECT_THAT(told(messages()), ElementsAre(StartsWith("Der Druckserver antwortet nicht.")));
    will_choose_file(temp_path("Druck.pdf"));
    print_pages("Probe", {{{QPoint(0, 0), "Wort"}}});
    EXPECT_THAT(read_pdf(temp_path("Druck.pdf")).at(0).lines(), ElementsAre("Wort"));
    EXPECT_THAT(server_.documents(), IsEmpty());
}

TEST_F(PrintServerTest, TheSetUpOffersNoChoiceOfPages) {
    will_handle("PrinterSetupDialog1", [](QWidget& dialog) {
        for (auto* button : dialog.findChildren<QAbstractButton*>()) {
            if (button->text() == "&Einstellungen >>")
                button->click();
        }
        ASSERT_TRUE(control(dialog, "copies").isVisible());
        for (const char* pages : {"printRange", "pagesRadioButton", "pageSetCombo"})
            EXPECT_FALSE(control(dialog, pages).isVisible()) << pages;
        press(dialog, Qt::Key_Escape);
    });
    set_up_printer();
}

} // namespace
} // namespace orv
