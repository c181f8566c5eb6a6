/*
 * Checks the calculations behind the program on the shared person_values, case_texts and
 * person_results. Tests fill the values, call one or more of the calculations and look at results,
 * report lines and the inputs themselves. Amounts are doubles in the store, while a ValuePair
 * carries whole marks and thousandths as integers. Inputs must therefore survive a calculation
 * exactly, and amounts beyond two million must be refused without leaving partial results.
 */
#include "app/store/library.h"

#include "platform/error.h"
#include "tests/support/case_test.h"

#include <QRegularExpression>

namespace orv {

using Library = CaseTest;

TEST_F(Library, PackingCutsTheDecimalAmount) {
    // Digits after the third are cut, not rounded: 12.3456 gives 345. The cut follows the decimal
    // number, not its binary form: 0.7 + 0.2 + 0.1 lies just below 1 as a double and still gives
    // 1. Both parts carry the sign, and amounts too large for an int32 stop at its limits.
    const std::pair<double, ValuePair> cases[] = {
        {19.2, {19, 200}},          {0.0005, {0, 0}},          {12.3456, {12, 345}},  {-3.5, {-3, -500}},
        {433137.14, {433137, 140}}, {0.7 + 0.2 + 0.1, {1, 0}}, {5e9, {INT32_MAX, 0}}, {-5e9, {INT32_MIN, 0}},
    };
    for (const auto& [amount, pair] : cases)
        EXPECT_EQ(pair_from_amount(amount), pair) << amount;
}

TEST_F(Library, CalculationsLeaveEnteredAmountsAsTyped) {
    PersonValues& values = person_values[taxpayer];
    values[P::Lohnsteuer] = 6649.63;
    values[P::Gewerbe_gewinn] = 433137.14;
    values[P::Kaufp_objekt] = 1999999.99;
    // Repeated, because a small loss in each calculation would add up.
    for (int run = 0; run < 10; ++run)
        kurz_berechnen();
    EXPECT_EQ(values[P::Lohnsteuer], 6649.63);
    EXPECT_EQ(values[P::Gewerbe_gewinn], 433137.14);
    EXPECT_EQ(values[P::Kaufp_objekt], 1999999.99);
    // The result drops the 0.14 that the input above keeps.
    EXPECT_EQ(person_results[taxpayer][S::Eink_gewerbebetrieb], 433137);
}

// Such amounts come only from a file whose counts or rates no field would take.
TEST_F(Library, ACalculationBeyondWhatThePairsCarryIsRefusedAndTakesNothingBack) {
    PersonValues& values = person_values[taxpayer];
    // Each month is within the bound, but twelve of them sum to 18000000.
    for (P month = P::Jan_kinder; month <= P::Dez_kinder; month = slot_after(month, 1))
        values[month] = 1500000;
    values[P::Gewerbe_gewinn] = 50000;
    // A refused calculation must leave the earlier results as they were, so they are kept for
    // comparison.
    const auto before = person_results;
    for (const auto& calculate : {kurz_berechnen, kinder_berechnen}) {
        EXPECT_THAT(calculate, testing::ThrowsMessage<Error>(testing::StrEq(
                                   "Die Berechnung kann diesen Fall nicht tragen: ein Betrag oder eine Summe "
                                   "liegt außerhalb -2000000...2000000. Bitte prüfen Sie die Eingaben.")));
        EXPECT_EQ(person_results, before);
        EXPECT_EQ(values[P::Jan_kinder], 1500000);
    }
    EXPECT_THROW(steuer_berechnen(), Error);

    for (P month = P::Jan_kinder; month <= P::Dez_kinder; month = slot_after(month, 1))
        values[month] = 0;
    // Here a single amount is too large, by one.
    values[P::Kaufp_objekt] = 2000001;
    EXPECT_THROW(kurz_berechnen(), Error) << "an amount no file could keep";
    values[P::Kaufp_objekt] = 0;
    // After a refusal, corrected inputs calculate normally again; nothing of the failed run
    // remains.
    kurz_berechnen();
    EXPECT_EQ(person_results[taxpayer][S::Eink_gewerbebetrieb], 50000);
}

// The library sums the further work expenses without the moving costs and adds those on their own.
TEST_F(Library, MovingCostsCountOnceAndStayInEachPersonsTotal) {
    person_values[taxpayer][P::Familienstand] = 2;
    for (const std::size_t person : {taxpayer, wife}) {
        PersonValues& values = person_values[person];
        values[P::Berufsverbaende] = 50;
        values[P::W_umzug] = 700;
        // 50 + 700, the total with the moving costs included.
        values[P::Summe_weitere_wk] = 750;
    }
    // Two calculations in a row, so that moving costs added again or left out would show as 1450
    // or 50.
    kurz_berechnen();
    kinder_berechnen();
    for (const std::size_t person : {taxpayer, wife}) {
        EXPECT_EQ(person_values[person][P::Summe_weitere_wk], 750) << person;
        EXPECT_EQ(person_values[person][P::Werbungskosten], 750) << person;
    }
}

// § 9 Abs. 2 EStG: 220 days of 17 km by car at 1.04 DM a km with a disability of 70, at 0.70 DM without it.
TEST_F(Library, TheCommutingTotalFollowsTheDisabilityInEveryCalculation) {
    PersonValues& values = person_values[taxpayer];
    values[P::V_arbeitslohn] = 40000;
    values[P::Arbeitstage_1] = 220;
    values[P::Entf_kilometer_1] = 17;
    values[P::Koerperbeh_prozent] = 70;
    // 220 * 17 * 1.04 = 3889.6, the total that fits the disability of 70.
    values[P::Fahrt_zur_arbeit_1] = values[P::Summe_fahrt_zur_arbeit] = 3889.6;

    // Only the percentage changes; the stored total is now out of date, and the calculation has to
    // bring it to 220 * 17 * 0.70 = 2618.
    values[P::Koerperbeh_prozent] = 0;
    steuer_berechnen();
    EXPECT_EQ(report_lines().filter(QRegularExpression("^ - Werbungskosten/Pauschbetrag +2618 ")).size(), 1);
    EXPECT_EQ(values[P::Summe_fahrt_zur_arbeit], 2618);
    // The single journey is updated together with the sum, so the two never disagree.
    EXPECT_EQ(values[P::Fahrt_zur_arbeit_1], values[P::Summe_fahrt_zur_arbeit]);

    // With this flag set, 50 is enough for the higher rate.
    values[P::Gehbeh] = 1;
    values[P::Koerperbeh_prozent] = 50;
    kurz_berechnen();
    EXPECT_EQ(person_results[taxpayer][S::Werbungskosten_abzug], 3890) << "3889.60 rounded up";
    EXPECT_EQ(values[P::Summe_fahrt_zur_arbeit], 3889.6);

    // 220 days of 12000 km come to 1848000 DM at 0.70 DM, but to 2745600 DM, beyond the bound, at 1.04 DM.
    values[P::Entf_kilometer_1] = 12000;
    // The flag is still 1 but does not raise the rate without a percentage.
    values[P::Koerperbeh_prozent] = 0;
    kurz_berechnen();
    values[P::Koerperbeh_prozent] = 70;
    kurz_berechnen();
    EXPECT_EQ(values[P::Summe_fahrt_zur_arbeit], 1848000) << "no total that no file could keep";
}

TEST_F(Library, ANewCaseReplacesEveryValueAndText) {
    // Too small for the thousandths of a pair, yet it has to be cleared like a larger amount.
    person_values[wife][P::Krankheit] = 0.0004;
    case_texts[T::User_name] = "Müller";
    fall_init();
    EXPECT_EQ(person_values[wife][P::Krankheit], 0);
    EXPECT_EQ(person_values[taxpayer][P::Kirchensteuer_prozent], 9);
    EXPECT_EQ(case_texts[T::User_name], "");
    EXPECT_EQ(case_texts[T::Alter_em], "21.12.72");
}

TEST_F(Library, TheReportShowsUmlautsOfNamesAndOfItsOwnText) {
    case_texts[T::User_name] = "Jörg Müßig";
    PersonValues& values = person_values[taxpayer];
    values[P::V_arbeitslohn] = 50000;
    values[P::Kinder] = 1;
    values[P::Aufw_anz_kinder_a] = 1;
    values[P::Aufw_hoehe] = 1;
    steuer_berechnen();
    const QStringList lines = report_lines();
    EXPECT_TRUE(lines.value(0).startsWith("Steuerberechnung fuer 1996 <Orvanta> Jörg Müßig "));
    EXPECT_EQ(lines.filter("  Berücksichtigungsfaehig     :        480").size(), 1);
    // The end marker must not appear among the report's lines.
    EXPECT_TRUE(lines.filter("_ENDE_").empty());
    // The calculation works out wages from V_arbeitslohn, but this input field stays untouched.
    EXPECT_EQ(values[P::Arbeitslohn], 0) << "the store is not unpacked";
}

} // namespace orv
