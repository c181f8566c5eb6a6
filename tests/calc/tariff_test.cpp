/*
 * Checks the income tax tariff of 1996 and of the following year against known table values,
 * against a second calculation written out here, and with input that is no proper amount. Amounts
 * are brought down to a table step before the tax is worked out, so the tests look at both ends of
 * a step.
 */
#include "calc/assessment/tariff.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orv::calc {
namespace {

// 12096 to 12149 is one step of 54 and gives 13 throughout. Splitting taxes half the amount and
// doubles the result: 24192 gives 2 * 13 = 26, and 100000 gives 2 * 11063. A factor of 1.5 yields
// the basic tax.
TEST(Tariff, MeetsTheStatutoryTables) {
    const std::pair<double, double> basic[] = {
        {-500, 0},       {12095, 0},      {12096, 13},      {12149, 13},
        {20000, 2110},   {50000, 11063},  {58212, 13807},   {100000, 30743},
        {120042, 40780}, {150000, 56635}, {256500, 113103}, {5000022, 2627169},
    };
    for (const auto& [amount, tax] : basic)
        EXPECT_EQ(tariff(amount, basic_table).tax, tax) << amount;
    EXPECT_EQ(tariff(24191, splitting_table).tax, 0);
    EXPECT_EQ(tariff(24192, splitting_table).tax, 26);
    EXPECT_EQ(tariff(100000, splitting_table).tax, 22126);
    EXPECT_EQ(tariff(100000, splitting_table).table_amount, 99900);
    EXPECT_EQ(tariff(100000, 1.5).tax, 30743);
    EXPECT_EQ(tariff_following_year(12096, basic_table).tax, 0);
    EXPECT_EQ(tariff_following_year(20000, basic_table).tax, 2039);
    EXPECT_EQ(tariff_following_year(100000, splitting_table).tax, 22080);
}

/// The wording of § 32a EStG in extended precision; the nudge is far below the last decimal that can occur.
double statutory_tax(long double income, bool of_1997) {
    const auto cut = [](long double value) { return std::floor(value + 1e-9L); };
    // For 12096 y is 0.0054; 86.63 * y is cut to 0.467, and 2590.467 * y = 13.98 is cut to 13.
    const auto horner = [&](long double offset, long double factor, long double linear_term) {
        const long double y = (income - offset) / 10000;
        return (cut(factor * y * 1000) / 1000 + linear_term) * y;
    };
    if (income >= 120042)
        return cut(0.53L * income - (of_1997 ? 22843 : 22842));
    if (of_1997)
        return income <= 12365 ? 0
                               : cut(income <= 58643 ? horner(12312, 91.19L, 2590)
                                                     : horner(58590, 151.96L, 3434) + 13938);
    return income <= 12095
               ? 0
               : cut(income <= 55727 ? horner(12042, 86.63L, 2590) : horner(55674, 151.91L, 3346) + 12949);
}

TEST(Tariff, IsExactAtEveryTableStep) {
    for (double step = 0; step <= 16000000; step += table_step) {
        // The last whole amount of the step must give the tax of its start. ASSERT stops at the
        // first difference instead of reporting thousands.
        ASSERT_EQ(tariff(step + 53, basic_table).tax, statutory_tax(step, false)) << step;
        ASSERT_EQ(tariff_following_year(step, basic_table).tax, statutory_tax(step, true)) << step;
    }
}

TEST(Tariff, SurvivesWhatIsNoAmount) {
    using Limits = std::numeric_limits<double>;
    // Table rounding is off, so the value reaches the formula itself.
    EXPECT_EQ(tariff(Limits::quiet_NaN(), basic_table, TableRounding::off).tax, 0);
    EXPECT_GT(tariff(Limits::infinity(), basic_table, TableRounding::off).tax, 0);
    // Converting NaN or an out-of-range double to an integer is undefined in C++, hence the fixed
    // results 0 and the lowest value.
    EXPECT_EQ(trunc_to_long(Limits::quiet_NaN()), 0);
    EXPECT_EQ(trunc_to_long(-1e30), std::numeric_limits<std::int32_t>::min());
}

} // namespace
} // namespace orv::calc
