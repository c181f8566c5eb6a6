#include "app/printing/text_printing.h"

#include "tests/support/case_test.h"
#include "tests/support/printed_pdf.h"

#include <QLabel>

namespace orv {
namespace {

using TextPrintingTest = CaseTest;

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
    for (const auto& [margin, left] : {std::pair{5.0, 250}, {-20.0, 0}, {2.9, 220}, {-2.9, 180}}) {
        config_values[C::Linker_rand] = margin;
        EXPECT_EQ(lay_out_lines({"Zeile"}, printer_paper()).at(0).at(0).top_left, QPoint(left, 0)) << margin;
    }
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
