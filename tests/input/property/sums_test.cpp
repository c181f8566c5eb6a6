/*
 * Checks the sums for a home against fixed amounts: the flags a date sets, then the depreciation,
 * deduction and allowance. Each test fills its own slots through values_with and compares exact
 * results. The tables put dates on both sides of a change in the rules, or prices below and above
 * a limit.
 */
#include "input/property/zvafains.h"
#include "input/property/zvbausa.h"
#include "input/property/zveighz.h"
#include "input/property/zvvermie.h"

#include <gmock/gmock.h>

namespace orv {
namespace {

PersonValues values_with(std::initializer_list<std::pair<P, double>> amounts) {
    PersonValues values;
    for (const auto& [slot, amount] : amounts)
        values[slot] = amount;
    return values;
}

} // namespace

TEST(DateFlags, EachIsSetFromItsFirstDayOn) {
    const struct {
        P flag;
        const char* day_before;
        const char* first_day;
    } cases[] = {
        {P::Nach_81_selber, "27.09.81", "28.09.81"}, {P::Wohnung_nach_87, "31.12.86", "01.01.87"},
        {P::Obj_nach_89, "31.12.89", "01.01.90"},    {P::Obj_nach_90, "31.12.90", "01.01.91"},
        {P::Obj_nach_91, "30.09.91", "01.10.91"},    {P::Obj_nach_93, "31.12.93", "01.01.94"},
        {P::Obj_nach_95, "31.12.94", "01.01.95"},
    };
    PersonValues expected;
    // The rows must stay in order of date, because `expected` gathers the flags of all earlier
    // rows. Each pass starts with its own flag at 1, so the day before also shows that
    // set_datevars takes back a flag that comes too early.
    for (const auto& [flag, day_before, first_day] : cases) {
        PersonValues values = values_with({{flag, 1}});
        set_datevars(values, {day_before});
        EXPECT_TRUE(values == expected) << day_before;
        expected[flag] = 1;
        set_datevars(values, {first_day});
        EXPECT_TRUE(values == expected) << first_day;
    }
}

TEST(Depreciation, RateAndMaximumFollowTheDate) {
    const struct {
        const char* date;
        bool within_two_years;
        bool four_years_taken;
        double of_100000;
        double maximum;
    } cases[] = {
        {"01.01.85", false, false, 2500, 10000}, {"15.06.90", false, false, 5000, 15000},
        {"01.06.91", false, false, 5000, 16500}, {"21.04.93", false, false, 6000, 19800},
        {"21.04.93", false, true, 5000, 16500},  {"01.06.94", false, false, 6000, 9000},
        {"01.06.94", false, true, 5000, 7500},   {"01.06.94", true, false, 6000, 19800},
        {"01.06.94", true, true, 5000, 16500},
    };
    // 100000 shows the rate, 900000 the maximum. On 21.04.93 the rate is 6 percent, and 19800 is 6
    // percent of 330000; with Afa_4_jahre set, 5 percent gives 5000 and 16500. On 01.06.94 the
    // price counts only up to 150000, unless the purchase is within two years.
    for (const auto& [date, within_two_years, four_years_taken, of_100000, maximum] : cases) {
        SCOPED_TRACE(date);
        PersonValues values = values_with(
            {{P::Kaufp_objekt, 100000}, {P::Afa_wohnzw_prozent, 100}, {P::Afa_4_jahre, four_years_taken}});
        EXPECT_EQ(calc_afa(values, {date, within_two_years}), of_100000);
        values[P::Kaufp_objekt] = 900000;
        EXPECT_EQ(calc_afa(values, {date, within_two_years}), maximum);
    }
}

TEST(Depreciation, TakesHalfTheLandAndTheOwnShareAndAddsTheRestBeyondTheMaximum) {
    PersonValues values = values_with({{P::Kaufp_grundst, 100000},
                                       {P::Afa_wohnzw_prozent, 40},
                                       {P::Afa_baumassnahmen, 70},
                                       {P::Afa_nachtrag, 3}});
    // Half the land joins the price, 40 percent of that counts at 6 percent, and 70 + 3 comes on
    // top: 350000 * 0.4 * 0.06 + 73 = 8473. The share does not lower the maximum, hence 19800 +
    // 73. A base of -40000 counts as 0.
    for (const auto& [price, afa] : {std::pair{300000, 8473}, {2000000, 19873}, {-90000, 73}}) {
        values[P::Kaufp_objekt] = price;
        EXPECT_EQ(calc_afa(values, {"21.04.93"}), afa);
    }
}

TEST(HomeDeduction, InterestAfterMovingInCountsByTheDate) {
    const struct {
        const char* date;
        double later_interest;
        double deduction;
    } cases[] = {
        {"01.01.85", 15000, 13000}, {"01.01.85", 2000, 0},      {"01.01.85", 0, -2000},
        {"01.01.88", 15000, 6000},  {"21.04.93", 15000, 18000}, {"21.04.93", 500, 6500},
        {"15.03.95", 15000, 6000},
    };
    PersonValues values =
        values_with({{P::S_schuldzinsen_vor_selbstn, 1000}, {P::Afa_insg, 5000}, {P::Nutzungswert, 8000}});
    // In 1985 everything counts: 1000 + 5000 + 15000 - 8000 = 13000, and the result may be
    // negative. In 1988 and 1995 only 1000 + 5000 remain. In 1993 the later interest is added up
    // to 12000, without the Nutzungswert.
    for (const auto& [date, later_interest, deduction] : cases) {
        values[P::S_schuldzinsen_nach_selbstn] = later_interest;
        EXPECT_EQ(calc_bausa(values, {date}), deduction) << date;
    }
}

TEST(HomeAllowance, IsCappedInEachPartAndAsAWhole) {
    const struct {
        HomePurchase purchase;
        double cost, solar, low_energy, children;
        double basic, for_children;
    } cases[] = {
        {{"25.10.95", true}, 300000, 9000, 1, 2, 0, 0},
        {{"26.10.95", true}, 300000, 0, 0, 2, 5000, 3000},
        {{"01.03.96", false}, 300000, 9000, 1, 0, 3080, 0},
        {{"01.03.96", false}, 300000, 50000, 0, 0, 3000, 0},
        {{"01.03.96", false}, 50000, -900, 0, 2, 2500, 1000},
        {{"01.03.96", true}, 30000, 0, 1, 1, 1900, 200},
        {{"01.03.96", true}, 20000, 50000, 0, 1, 1400, 0},
    };
    // The basic part is 5 percent of the cost, up to 5000 within two years and 2500 otherwise,
    // plus 2 percent of the solar cost (0 to 500) and 400 for low energy: 2500 + 180 + 400 = 3080.
    // Both parts together stop at 7 percent of the cost, and the children give way first: 30000
    // allows 2100, so 1900 leaves 200 of 1500.
    for (const auto& [purchase, cost, solar, low_energy, children, basic, for_children] : cases) {
        const PersonValues values = values_with({{P::Anschpreis, cost},
                                                 {P::Issolp, solar},
                                                 {P::Isniedre, low_energy},
                                                 {P::Kinderzulagek, children}});
        EXPECT_THAT(calc_eigenheimzulage(values, purchase, children),
                    testing::FieldsAre(basic, for_children));
    }
}

// § 9 Abs. 5 EigZulG: children claimed for the home count up to those of the case, half ones as half.
TEST(HomeAllowance, CountsNoMoreChildrenThanTheCaseHas) {
    const struct {
        bool within_two_years;
        double cost, case_children;
        double for_children;
    } cases[] = {{true, 300000, 0, 0},
                 {true, 300000, 1, 1500},
                 {true, 300000, 1.5, 2250},
                 {true, 300000, 3, 3000},
                 {false, 50000, 1, 1000}};
    // The home claims two children throughout, at 1500 each, so 1.5 in the case give 2250 and 3
    // still give 3000. The last row meets the 7 percent limit instead: 3500 - 2500 = 1000.
    for (const auto& [within_two_years, cost, case_children, for_children] : cases) {
        const PersonValues values = values_with({{P::Anschpreis, cost}, {P::Kinderzulagek, 2}});
        const HomePurchase purchase{"01.03.96", within_two_years};
        EXPECT_EQ(calc_eigenheimzulage(values, purchase, case_children).for_children, for_children)
            << case_children;
        EXPECT_EQ(calc_ezulage(values, purchase, case_children),
                  calc_eigenheimzulage(values, purchase, case_children).basic + for_children);
    }
}

TEST(HomeAllowance, ItsSumHoldsTheVorkostenUpToALimitAndOnlyUnderTheNewLaw) {
    PersonValues values = values_with({{P::Anschpreis, 300000}, {P::Kinderzulagek, 1}, {P::Vorkosten, 700}});
    // 2500 + 1500 + 700 = 4700. With 40000 of Vorkosten the plain sum would be 44000, but the
    // result stops at 30000.
    EXPECT_EQ(calc_ezulage(values, {"01.03.96"}, 1), 4700);
    EXPECT_EQ(calc_ezulage(values, {"21.04.93"}, 1), 0);
    values[P::Vorkosten] = 40000;
    EXPECT_EQ(calc_ezulage(values, {"01.03.96"}, 1), 30000);
}

} // namespace orv
