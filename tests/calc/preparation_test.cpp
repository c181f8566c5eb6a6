/*
 * Checks what is derived from the entries before and beside the tax itself: age flags, texts, sums
 * and the benefits for an owned home. Some results replace the entry in its own slot, such as the
 * church rate, so several expected values are P slots. The home tests go through check_home, which
 * sets the building date as a text, computes a fresh Caller and compares; most of them step over
 * the days on which the rules change.
 */
#include "tests/calc/examples.h"

namespace orv {
namespace {

using testing::IsSupersetOf;

TEST(Preparation, AgeFlagFromTheBirthDate) {
    // Differs from the results 0, 1 and 7, so a date that is refused can be told from one that is
    // evaluated.
    constexpr double as_handed_in = 5;
    // Whoever was born up to 2 January 1932 gets 7, a day later 1. The year has two digits, and 97
    // gets 7 as a birth in 1897 would. Six digits without dots are accepted, and so is 29 February
    // in a year without one, while 30 February, 31 April and month 13 leave the flag as it was. An
    // empty date sets it to 0.
    const std::pair<const char*, double> flags[] = {
        {"21.12.72", 1},
        {"02.01.32", 7},
        {"03.01.32", 1},
        {"311231", 7},
        {"01.01.97", 7},
        {"29.02.31", 7},
        {"", 0},
        {"31.04.20", as_handed_in},
        {"30.02.20", as_handed_in},
        {"01.13.20", as_handed_in},
        {"1.1.20", as_handed_in},
        {"_", as_handed_in},
    };
    for (const auto& [birth_date, flag] : flags) {
        Caller caller({{Wife{P::Alter}, as_handed_in}});
        caller.set_text(T::Alter_ef, birth_date);
        caller.compute();
        EXPECT_EQ(caller[Wife{P::Alter}], flag) << birth_date;
    }
}

// Code 1 for the religion writes its own text, while code 5 keeps the text that was handed in. The
// user's name is turned round at the @.
TEST(Preparation, DerivesTheTexts) {
    Caller caller({{P::Religion, 1}, {Wife{P::Religion}, 5}});
    caller.set_text(T::User_name, "Muster@Hans");
    caller.set_text(T::Religion_ef, "ak");
    EXPECT_THAT(caller.listing(), IsSupersetOf({"Religion_em ........................ ev",
                                                "Religion_ef ........................ ak",
                                                "User_voll_name ..................... Hans@Muster",
                                                "Ehefr_nachname ..................... Muster@Hans",
                                                "Salter_em .......................... 211272"}));
    // Without an @ in the name the first name is appended from Vorn_em, and the whole is cut at 29
    // characters: 21 for the surname and one for the @ leave 7 of the 11 letters.
    caller.set_text(T::User_name, "Leutheusser-Oberhuber");
    caller.set_text(T::Vorn_em, "Maximiliane");
    EXPECT_THAT(caller.listing(),
                testing::Contains("User_voll_name ..................... Leutheusser-Oberhuber@Maximil"));
}

TEST(Preparation, Sums) {
    // Single items displace a total that was entered, so 60 replaces 900, and the flat rate for
    // expenses stops at those 60. Household help is limited to 1000 a month, here 6000 of 9000,
    // plus 100 for illness. A child's care months count as 12 unless entered: 12 + 5 = 17 for
    // children 2 and 3. A count of 900 stops at child 14, which leaves 13 children.
    check({
        {"the state decides the church rate",
         {{P::Kirchensteuer_prozent, 8}},
         {{P::Kirchensteuer_prozent, 9}}},
        {"items replace the capital total",
         {{P::Kapital_einnahmen, 900}, {P::Aktien, 60}},
         {{P::Kapital_einnahmen, 60}, {S::Kapital_werbungskosten, 60}}},
        {"no wife in an unmarried case", {{Wife{P::W_fortb}, 500}}, {{Wife{P::Summe_weitere_wk}, 0}}},
        {"burdens shown",
         {{P::Krankheit, 100}, {P::Hausw_besch, 9000}, {P::Hausw_monate, 6}},
         {{S::Anzeige_aussergew_belastungen, 6100}}},
        {"care months of children 2 and 3",
         married + SlotValues{{P::Aufw_anz_kinder_a, 3}, {P::Monate_3kind, 5}},
         {{P::Summe_aufw_anz_mon_b, 17}}},
        {"care months stop at child 14",
         married + SlotValues{{P::Aufw_anz_kinder_a, 900}},
         {{P::Summe_aufw_anz_mon_b, 13 * 12}}},
    });
}

void check_home(const char* building_date, const SlotValues& given, const SlotValues& expected) {
    SCOPED_TRACE(building_date);
    // The given values come second so that they win over the 1 set here; one case relies on this
    // to switch Selbstgen_haus off.
    Caller caller(SlotValues{{P::Selbstgen_haus, 1}} + given);
    caller.set_text(T::Awohnherstellungsdatum, building_date);
    // The second date is emptied so that the first alone decides.
    caller.set_text(T::Bwohnherstellungsdatum, "");
    caller.compute();
    expect_values(caller, expected);
}

TEST(HomeOwnership, DeductionAndBaukindergeldByBuildingDate) {
    // At 900000 the price is above each ceiling, so the results show ceiling and rate: 5 % of
    // 300000 is 15000, 5 % of 330000 is 16500 and 6 % of it 19800. From 1994 the base is 150000,
    // giving 9000 or 7500, unless Innerh_2_jahre keeps the 330000. The two children bring 600 for
    // the second alone, then 600, 750 and 1000 for each.
    const SlotValues villa{{P::Kaufp_objekt, 900000}, {P::Kinder, 2}, {P::Erh_7_10, 1}};
    check_home("27.09.81", villa, {{P::Afa_insg, 10000}, {S::Baukindergeld, 0}});
    check_home("28.09.81", villa, {{P::Afa_insg, 10000}, {S::Baukindergeld, 600}});
    check_home("01.01.87", villa, {{P::Afa_insg, 15000}, {S::Baukindergeld, 1200}});
    check_home("31.12.90", villa, {{P::Afa_insg, 15000}, {S::Baukindergeld, 1500}});
    check_home("30.09.91", villa, {{P::Afa_insg, 16500}, {S::Baukindergeld, 2000}});
    check_home("01.10.91", villa, {{P::Afa_insg, 19800}});
    check_home("01.10.91", villa + SlotValues{{P::Afa_4_jahre, 1}}, {{P::Afa_insg, 16500}});
    check_home("01.01.94", villa, {{P::Afa_insg, 9000}});
    check_home("01.01.94", villa + SlotValues{{P::Afa_4_jahre, 1}}, {{P::Afa_insg, 7500}});
    check_home("01.01.94", villa + SlotValues{{P::Innerh_2_jahre, 1}}, {{P::Afa_insg, 19800}});
    check_home("01.01.94", villa + SlotValues{{P::Selbstgen_haus, 0}}, {{P::Afa_insg, 0}});
}

// § 7b Abs. 1 EStG: a home from before 1987 is past its eight years at 5 % and writes off 2.5 % of the rest;
// § 10e Abs. 1 EStG gives the later ones 5 or 6 %.
TEST(HomeOwnership, AHomeFromBefore1987WritesOffTwoAndAHalfPercent) {
    // Land counts half, so the second case is 2.5 % of 350000 = 8750. The price lies below the
    // 330000 of the later rules, so 5 and 6 % apply to all of it.
    const SlotValues house{{P::Kaufp_objekt, 300000}};
    const SlotValues with_land = house + SlotValues{{P::Kaufp_grundst, 100000}};
    check_home("01.01.85", house, {{P::Afa_insg, 7500}});
    check_home("31.12.86", with_land, {{P::Afa_insg, 8750}});
    check_home("01.01.87", house, {{P::Afa_insg, 15000}});
    check_home("21.04.93", house, {{P::Afa_insg, 18000}});
    // The interest before and after moving in count in full: 700 + 8750 + 15000.
    check_home("01.01.85",
               with_land +
                   SlotValues{{P::S_schuldzinsen_vor_selbstn, 700}, {P::S_schuldzinsen_nach_selbstn, 15000}},
               {{S::Sonderausgaben_10e, 24450}});
}

TEST(HomeOwnership, InterestAndIncomeLimit) {
    // After moving in, at most 12000 of the 13000 count for the home of 1993, which with the 500
    // from before makes 12500 and raises the warning. For the home of 1996 the later interest does
    // not count at all, and an income over 120000 also takes the 500, which are then shown as
    // lost.
    const SlotValues interest{{P::S_schuldzinsen_vor_selbstn, 500}, {P::S_schuldzinsen_nach_selbstn, 13000}};
    check_home("01.06.93", interest, {{S::Sonderausgaben_10e, 12500}, {J::Schuldzinsen_warnung, 1}});
    check_home("01.06.96", interest, {{S::Sonderausgaben_10e, 500}, {J::Schuldzinsen_warnung, 0}});
    check_home("01.06.96", interest + SlotValues{{P::Selbst_taet_einnahmen, 120001}},
               {{S::Sonderausgaben_10e, 0}, {J::Entfallene_sonderausgaben_10e, 500}});
}

TEST(HomeOwnership, Eigenheimzulage) {
    // The two benefits together stay within 7 % of the price. On 100000 the children's 2 * 1500
    // are therefore cut to 2000 beside the 5000, and on 10000 the limit of 700 is used up before
    // the children's turn.
    const SlotValues new_home{{P::Anschpreis, 100000},
                              {P::Innerh_2_jahre, 1},
                              {P::Kinderzulagek, 2},
                              {P::Kinder, 2},
                              {P::Vorkosten, 30000}};
    check_home("25.10.95", new_home, {{P::Ezulage, 0}, {S::Vorkosten_abzug, 0}});
    // § 10i Abs. 1 EStG: the flat 3500 DM and up to 22500 DM of repairs.
    check_home("26.10.95", new_home, {{P::Ezulage, 5000}, {P::Kizulage, 2000}, {S::Vorkosten_abzug, 26000}});
    // Below the ceiling of 3500 + 22500 the costs count as entered.
    check_home("01.03.96", new_home + SlotValues{{P::Vorkosten, 25000}}, {{S::Vorkosten_abzug, 25000}});
    // 2500 on the price, 2 % of the 10000 in Issolp and 400 for Isniedre make 3100.
    check_home("01.01.96", {{P::Anschpreis, 300000}, {P::Issolp, 10000}, {P::Isniedre, 1}},
               {{P::Ezulage, 3100}});
    check_home("01.02.96", new_home + SlotValues{{P::Anschpreis, 10000}, {P::Issolp, 40000}},
               {{P::Ezulage, 700}, {P::Kizulage, 0}});
}

// § 9 Abs. 5 EigZulG: 1500 DM for each child of the case that lives in the home; a child with half an
// allowance counts half, as in the dialog.
TEST(HomeOwnership, TheKinderzulageIsForNoMoreChildrenThanTheCaseHas) {
    // With a price of 300000 the 7 % limit is out of reach, so the number of children alone
    // decides. One whole child and one in the wife's slot, which counts half, give 1.5 * 1500 =
    // 2250, although two are claimed.
    const SlotValues two_claimed{{P::Anschpreis, 300000}, {P::Innerh_2_jahre, 1}, {P::Kinderzulagek, 2}};
    const std::pair<SlotValues, double> cases[] = {
        {{{P::Kinder, 2}}, 3000},
        {{}, 0},
        {{{P::Kinder, 1}}, 1500},
        {{{P::Kinder, 1}, {Wife{P::Kinder}, 1}}, 2250},
    };
    for (const auto& [children, kinderzulage] : cases)
        check_home("01.03.96", two_claimed + children, {{P::Ezulage, 5000}, {P::Kizulage, kinderzulage}});
}

} // namespace
} // namespace orv
