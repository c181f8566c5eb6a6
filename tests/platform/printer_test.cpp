/*
 * Prints through the application's own dialogs into PDF files below the temporary directory, then
 * reads these back to check text, positions and paper. The printing and set-up calls return only
 * after their dialog has closed, so a test registers its handler or answer before it makes the
 * call. The object behind printer() outlives a single test. Whoever changes its resolution or
 * layout therefore restores it through a scope guard.
 */
#include "platform/printer.h"

#include "platform/screen_room.h"
#include "tests/support/full_disk.h"
#include "tests/support/printed_pdf.h"
#include "tests/support/window_test.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

namespace orv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PrinterTest : public WindowTest {
protected:
    // Puts the word at the origin of a single page. The file choice has to be registered first,
    // because print_pages asks for it before it returns.
    void print_word(const QString& word, const QString& path) {
        will_choose_file(path);
        print_pages("Probe", {{{QPoint(0, 0), word}}});
    }

    const QString pdf = temp_path("Druck.pdf");
};

TEST_F(PrinterTest, PositionsAndSizesAreTrueAtEveryResolution) {
    // The capture reads the resolution at once, before the loop changes it, and the guard also
    // runs when an ASSERT leaves the test early.
    const auto restore = qScopeGuard([usual = printer().resolution()] { printer().setResolution(usual); });
    for (const int resolution : {72, 300, 1200}) {
        SCOPED_TRACE(resolution);
        printer().setResolution(resolution);
        // Each round prints to the same path. A file left by the round before would raise the
        // question whether to replace it, and no answer is registered here.
        QFile::remove(pdf);
        will_choose_file(pdf);
        print_pages("Probe", {{{QPoint(0, 0), "oben"}}, {{QPoint(1500, 2800), "Größenmaß!"}}});

        const std::vector<PrintedPage> pages = read_pdf(pdf);
        ASSERT_EQ(pages.size(), 2U);
        EXPECT_NEAR(pages[0].box_of("oben").left(), 0, 0.1);
        EXPECT_NEAR(pages[0].box_of("oben").top(), 0, 0.1);
        const QRectF box = pages[1].box_of("Größenmaß!");
        // Pages are laid out in tenths of a millimetre and the PDF is measured in millimetres, so
        // 1500 and 2800 come back as 150 and 280 whatever the resolution.
        EXPECT_NEAR(box.left(), 150, 0.1);
        EXPECT_NEAR(box.top(), 280, 0.1);
        EXPECT_NEAR(box.width(), 23.3, 0.1);
        EXPECT_NEAR(box.height(), 4.4, 0.1);
    }
    // Still at the last resolution, 1200, the paper is given in tenths of a millimetre: A4 is 2100
    // by 2970, and margins of 50 on each side leave 2000 by 2870.
    EXPECT_EQ(printer_paper().sheet, QSize(2100, 2970));
    EXPECT_EQ(printer_paper().printable, QRect(50, 50, 2000, 2870));
}

TEST_F(PrinterTest, AnEarlierPrintIsReplacedOnlyWithConsent) {
    // The name has no extension here, yet the text is later read from Druck.pdf, so this also
    // checks that the extension is added.
    print_word("erster", temp_path("Druck"));
    will_handle({}, [this](QWidget& dialog) {
        control<QLineEdit>(dialog, "fileNameEdit").setText(pdf);
        // Accepting the dialog raises the question about the existing file, so the answer must be
        // registered before. After No the file dialog stays open, and Escape then gives up the
        // print.
        will_answer(QMessageBox::No);
        static_cast<QDialog&>(dialog).accept();
        press(dialog, Qt::Key_Escape);
    });
    print_pages("Probe", {{{QPoint(0, 0), "zweiter"}}});
    EXPECT_THAT(read_pdf(pdf).at(0).lines(), ElementsAre("erster"));

    will_answer(QMessageBox::Yes);
    print_word("dritter", pdf);
    EXPECT_THAT(read_pdf(pdf).at(0).lines(), ElementsAre("dritter"));
    // One question for the refused print and one for the permitted print; the first print found no
    // file and asked nothing.
    EXPECT_EQ(messages().size(), 2);
}

TEST_F(PrinterTest, APatternTypedAsTheNameIsNoFileToPrintTo) {
    will_handle({}, [this](QWidget& dialog) {
        enter(dialog, "fileNameEdit", "*");
        press(dialog, Qt::Key_Return);
        // The pattern must neither close the dialog nor start the print, so a proper name can
        // still be entered in the same dialog.
        ASSERT_TRUE(dialog.isVisible());
        enter(dialog, "fileNameEdit", pdf);
        press(dialog, Qt::Key_Return);
    });
    print_pages("Probe", {{{QPoint(0, 0), "Wort"}}});
    EXPECT_THAT(read_pdf(pdf).at(0).lines(), ElementsAre("Wort"));
    // Just the one file may exist; a file named after the pattern would show up here.
    EXPECT_THAT(QDir(temp_path()).entryList(QDir::Files), ElementsAre("Druck.pdf"));
}

TEST_F(PrinterTest, AJobThatCannotStartOrFinishSaysWhich) {
    const auto print_on_unplugged_stick = [&] {
        // The folder has to exist while the dialog checks the path, and must be gone before the
        // job opens its file. It is still empty after accept, which rmdir requires.
        QDir(temp_path()).mkdir("Stick");
        will_handle({}, [this](QWidget& dialog) {
            control<QLineEdit>(dialog, "fileNameEdit").setText(temp_path("Stick/Druck.pdf"));
            static_cast<QDialog&>(dialog).accept();
            QDir(temp_path()).rmdir("Stick");
        });
        print_pages("Probe", {Page()});
    };
    EXPECT_THAT(print_on_unplugged_stick, ThrowsMessage<PrintStartError>(HasSubstr("Stick/Druck.pdf")));

    const auto print_on_full_disk = [&] {
        // With a room of 0 bytes the file can be created but not written, so the job starts and
        // fails later. The limit must last until print_word has returned or thrown.
        const FullDisk full;
        print_word("Wort", pdf);
    };
    EXPECT_THAT(print_on_full_disk, ThrowsMessage<PrintFinishError>(HasSubstr(pdf.toStdString())));
    // Neither failure may leave anything behind, such as a begun PDF.
    EXPECT_TRUE(QDir(temp_path()).isEmpty());
}

/// Without a print server the set-up offers a PDF file and the paper; the copies are the print server's.
TEST_F(PrinterTest, TheSetUpKeepsItsChoiceOfPaper) {
    const auto restore = qScopeGuard([usual = printer().pageLayout()] { printer().setPageLayout(usual); });
    will_handle("PrinterSetupDialog1", [](QWidget& dialog) {
        EXPECT_EQ(text_of(dialog, "printers"), "In PDF-Datei drucken");
        EXPECT_EQ(control<QComboBox>(dialog, "printers").count(), 1);
        EXPECT_FALSE(control(dialog, "copies").isEnabled());
        EXPECT_EQ(text_of(dialog, "paper"), "A4");
        enter(dialog, "paper", "A5");
        click(dialog, "landscape");
        press(dialog, Qt::Key_Return);
    });
    set_up_printer();
    // A5 is 148 by 210 mm, so turned to landscape its sheet is 2100 wide and 1480 high. Asking for
    // the upright orientation swaps the two without changing the choice.
    EXPECT_EQ(printer_paper().sheet, QSize(2100, 1480));
    EXPECT_EQ(printer_paper(Orientation::upright).sheet, QSize(1480, 2100));
    EXPECT_EQ(printer_paper().printable, QRect(50, 50, 2000, 1380)) << "the margins are kept";

    // Abbrechen leaves the choice as it was.
    will_handle("PrinterSetupDialog1", [](QWidget& dialog) {
        EXPECT_EQ(text_of(dialog, "paper"), "A5");
        EXPECT_TRUE(control<QRadioButton>(dialog, "landscape").isChecked());
        enter(dialog, "paper", "A4");
        click(dialog, "portrait");
        press(dialog, Qt::ALT | Qt::Key_A);
        // A mnemonic clicks its button with a short animation, so the dialog closes only some time
        // after press has returned.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }));
    });
    set_up_printer();
    EXPECT_EQ(printer_paper().sheet, QSize(2100, 1480));

    will_choose_file(pdf);
    print_pages("Probe", {{{QPoint(0, 0), "Wort"}}});
    EXPECT_NEAR(read_pdf(pdf).at(0).sheet.width(), 210, 0.5);
}

TEST_F(PrinterTest, TheSetUpFitsTheScreenWithALargeFont) {
    // Twice the usual font.
    const auto restore = qScopeGuard([usual = QApplication::font()] { QApplication::setFont(usual); });
    QFont large = QApplication::font();
    large.setPointSizeF(large.pointSizeF() * 2);
    QApplication::setFont(large);
    will_handle("PrinterSetupDialog1", [&](QWidget& dialog) {
        const QSize room = room_on_screen(dialog);
        EXPECT_LE(dialog.width(), room.width());
        EXPECT_LE(dialog.height(), room.height());
        for (const QWidget* part : dialog.findChildren<QWidget*>()) {
            // Parts that are hidden within the dialog are passed over, since their geometry says
            // nothing about what the user sees.
            if (part->isVisibleTo(&dialog)) {
                // The search also finds nested widgets, whose positions are relative to their own
                // parents, so each origin is mapped to the dialog before the rectangles are
                // compared.
                EXPECT_TRUE(dialog.rect().contains(QRect(part->mapTo(&dialog, QPoint()), part->size())))
                    << part->objectName().toStdString();
            }
        }
        press(dialog, Qt::ALT | Qt::Key_A);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }));
    });
    set_up_printer();
}

} // namespace
} // namespace orv
