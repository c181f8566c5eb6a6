/*
 * Pins both directions between stored numbers or dates and their text: writing rounds and trims,
 * while reading refuses whatever is not wholly a number or a real calendar day.
 */
#include "app/store/date_text.h"
#include "app/store/number_text.h"
#include "tests/support/window_test.h"

namespace orv {

TEST(NumberText, ShowsEveryPfennigAndNoTrailingZero) {
    // The double nearest to 1.005 lies just below it, so rounding the binary value would show 1;
    // the text must still be 1.01.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},        {12, "12"},          {100, "100"},  {12.5, "12.5"},     {-3.25, "-3.25"},
        {3.004, "3"},    {0.999, "1"},        {-0.004, "0"}, {425.01, "425.01"}, {1234.567, "1234.57"},
        {1.005, "1.01"}, {5e9, "5000000000"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(real_to_text(amount), text);
    EXPECT_EQ(format_real_fixed(-7.5, 10), "     -7.50");
}

TEST(NumberText, ReadsOnlyWholeFiniteNumbers) {
    EXPECT_EQ(parse_real(u"-3.5"), -3.5);
    EXPECT_EQ(parse_real(u"+.5"), 0.5);
    EXPECT_EQ(parse_real(u"12."), 12);
    for (const QString text : {"", "12,5", "Wort", "nan", "inf", "-inf", "1e999", "+-1", "1 2", "0x10", "."})
        EXPECT_FALSE(parse_real(text)) << text.toStdString();
    EXPECT_EQ(text_to_real(u"12,5"), 0);
}

TEST(DateText, KnowsTheCalendarOfThe1900s) {
    // Two-digit years belong to the 1900s: 00 is 1900, no leap year, so 29.02.00 is refused.
    EXPECT_EQ(parse_datum("29.02.96"), QDate(1996, 2, 29));
    EXPECT_EQ(parse_datum("1 . 4.05"), QDate(1905, 4, 1));
    for (const QString text :
         {"29.02.95", "29.02.00", "31.04.96", "00.01.96", "01.01.9 ", "010196", "  .  .  "})
        EXPECT_FALSE(is_datum(text)) << text.toStdString();
    EXPECT_FALSE(datum_nach_jahresende("31.12.96", 1996));
    EXPECT_TRUE(datum_nach_jahresende("01.01.97", 1996));
}

} // namespace orv
