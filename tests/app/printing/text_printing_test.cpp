/*
 * Checks how lines of text are divided into pages, placed and scaled. Where an exact position or
 * size matters, lay_out_lines() is called directly and answers in tenths of a millimetre;
 * otherwise print_lines() writes a PDF that is read back. The left margin comes from the shared
 * configuration, so a test sets it before the lines are laid out.
 */
#include "app/printing/text_printing.h"

#include "app/store/library.h"
#include "platform/error.h"
#include "tests/support/case_test.h"
#include "tests/support/printed_pdf.h"

#include <QLabel>

namespace orv {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using TextPrintingTest = CaseTest;

// No line contains a blank, so each one is a single word that box_of() can look up.
QStringList numbered_lines(int count) {
    QStringList lines;
    for (int number = 1; number <= count; ++number)
        lines << "Zeile" + QString::number(number);
    return lines;
}

TEST_F(TextPrintingTest, LinesFillEachPageFromItsTop) {
    will_choose_file(temp_path("Zeilen.pdf"));
    print_lines("Zeilen", numbered_lines(130));

    const std::vector<PrintedPage> pages = read_pdf(temp_path("Zeilen.pdf"));
    ASSERT_EQ(pages.size(), 2U) << "65 lines fit 287 mm, and no empty page follows a full one";
    EXPECT_EQ(pages[0].lines(), numbered_lines(65));
    EXPECT_NEAR(pages[0].box_of("Zeile65").top(), 64 * 4.4, 0.1);
    EXPECT_NEAR(pages[1].box_of("Zeile66").top(), 0, 0.1);
}

TEST_F(TextPrintingTest, WholeMillimetresOfTheLeftMarginCount) {
    // The text starts at 20 mm plus the margin, whose fraction is dropped towards zero: 2.9 counts
    // as 2 and gives 220, while -2.9 counts as -2 and gives 180.
    for (const auto& [margin, left] : {std::pair{5.0, 250}, {-20.0, 0}, {2.9, 220}, {-2.9, 180}}) {
        config_values[C::Linker_rand] = margin;
        EXPECT_EQ(lay_out_lines({"Zeile"}, printer_paper()).at(0).at(0).top_left, QPoint(left, 0)) << margin;
    }
}

TEST_F(TextPrintingTest, EveryWordOfTheReportIsPrintedWithinThePrintableAreaAtAnyMargin) {
    person_values[taxpayer][P::Familienstand] = 2;
    person_values[taxpayer][P::V_arbeitslohn] = 90000;
    person_values[wife][P::V_arbeitslohn] = 45000;
    person_values[taxpayer][P::Religion] = person_values[wife][P::Religion] = 1;
    steuer_berechnen();
    const QStringList report = report_lines();
    QStringList shown;
    for (const QString& line : report) {
        // Blank lines and runs of blanks do not come back from the PDF, so the report is reduced
        // in the same way first. The comparison then shows that no line is lost, cut or wrapped.
        if (!line.simplified().isEmpty())
            shown << line.simplified();
    }

    for (const double margin : {-20.0, 0.0, 9.0, 14.0, 20.0}) {
        SCOPED_TRACE(margin);
        config_values[C::Linker_rand] = margin;
        const QString pdf = temp_path(QString("Bericht %1.pdf").arg(margin));
        will_choose_file(pdf);
        print_lines("Bericht", report);
        QStringList printed;
        for (const PrintedPage& page : read_pdf(pdf)) {
            printed << page.lines();
            for (const PrintedWord& word : page.words) {
                EXPECT_GE(word.box.left(), 20 + margin - 0.1) << word.text.toStdString();
                EXPECT_LE(word.box.right(), 200 + 0.1) << word.text.toStdString();
            }
        }
        EXPECT_EQ(printed, shown);
    }
}

TEST_F(TextPrintingTest, APageIsSetSmallerOnlyForALineThatWouldNotFitAndNeverBelowHalfTheSize) {
    config_values[C::Linker_rand] = 20;
    QStringList lines = numbered_lines(66);
    // The blanks at the end do not count towards the 79 characters. The whole first page shrinks
    // to 1600 / 1840.7, about 0.87, but still takes 65 lines, so the last one goes to a second
    // page of full size.
    lines[9] = QString(79, 'x') + "   ";
    const Paper paper = printer_paper();
    const std::vector<Page> pages = lay_out_lines(lines, paper);
    ASSERT_EQ(pages.size(), 2U);
    // 40 mm in, the 79 characters of 2.33 mm have 160 mm of the 200.
    for (const PlacedText& line : pages[0]) {
        EXPECT_EQ(line.top_left.x(), 400);
        EXPECT_NEAR(line.size, 1600 / (79 * 23.3), 1e-9);
    }
    EXPECT_EQ(pages[1].at(0).size, 1);

    Paper narrow = paper;
    // Half size needs 79 * 23.3 / 2 = 920.35 tenths beside the margin of 400. A width just below
    // that is refused, and one just above it is accepted.
    narrow.printable.setWidth(400 + 79 * 23.3 / 2 - 1);
    EXPECT_THAT(
        [&] { lay_out_lines(lines, narrow); },
        ThrowsMessage<Error>("Eine Zeile von 79 Zeichen passt bei einem linken Rand von 20 mm nicht auf "
                             "das Papier, auch nicht in halber Schriftgröße."));
    narrow.printable.setWidth(narrow.printable.width() + 2);
    EXPECT_NEAR(lay_out_lines(lines, narrow).at(0).at(0).size, 0.5, 0.001);

    // Only a hand-edited configuration gets beyond the left edge.
    config_values[C::Linker_rand] = -25;
    EXPECT_THAT([&] { lay_out_lines({"kurz"}, paper); }, ThrowsMessage<Error>(HasSubstr("Rand von -25 mm")));
}

TEST_F(TextPrintingTest, AWindowIsPrintedAsOnePicture) {
    QLabel window("Fenster");
    window.resize(1200, 600);
    will_choose_file(temp_path("Fenster.pdf"));
    print_window(window);
    EXPECT_EQ(read_pdf(temp_path("Fenster.pdf")).size(), 1U);
    EXPECT_EQ(pictures_in_pdf(temp_path("Fenster.pdf")), 1);
}

} // namespace
} // namespace orv
