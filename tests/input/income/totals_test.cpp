/*
 * Checks which slots the totals for capital income, tax reductions and prepayments take. Three
 * tests fill a run of slots and read from the total which ones were counted; the last types
 * amounts into the prepayment dialog and compares the stored sum with the lines of the report.
 */
#include "app/store/library.h"
#include "input/income/zvbeserm.h"
#include "input/income/zvkapit.h"
#include "input/income/zvvoraus.h"
#include "tests/support/case_test.h"

namespace orv {
namespace {

/// Gives the slots 1, 2, 4 and so on, so that a sum tells which of them it took.
void fill_with_powers_of_two(PersonValues& values, P first, P last) {
    double amount = 1;
    for (P slot = first; slot <= last; slot = slot_after(slot, 1), amount *= 2)
        values[slot] = amount;
}

using IncomeTotals = CaseTest;

using testing::IsSupersetOf;

} // namespace

TEST_F(IncomeTotals, CapitalReceiptsLeaveOutTheCostsAndANegativeSumKeepsTheOldTotal) {
    PersonValues values;
    fill_with_powers_of_two(values, P::Sparguthaben, P::Kapital_solidarit);
    EXPECT_EQ(calc_kapitaleinnahmen(values), 1 + 2 + 4 + 8 + 128);
    // Aktien held the 8, so the other counted slots give 1 + 2 + 4 + 128 = 135. With -135 the sum
    // is 0 and is returned; with -136 it is -1, and the slot holding 32 is returned instead.
    values[P::Aktien] = -135;
    EXPECT_EQ(calc_kapitaleinnahmen(values), 0);
    values[P::Aktien] = -136;
    EXPECT_EQ(calc_kapitaleinnahmen(values), 32);
}

TEST_F(IncomeTotals, TheChoiceOfDeductionIsNoPartOfTheReductions) {
    fill_with_powers_of_two(current_values(), P::Vermoegensw_argbg, P::Fuer_erfinder_ermaess);
    TBtnBottomDlg7 dialog(nullptr);
    open(dialog);
    click(dialog, "OKBtn");
    // OK writes the choice, 2, over the 8 filled in. That slot is the one absent from the sum
    // below.
    EXPECT_EQ(current_values()[P::Wahl_par34c], 2);
    EXPECT_EQ(current_results()[S::Anzeige_bes_ermaessigung], 1 + 2 + 4 + 16 + 32);
}

TEST_F(IncomeTotals, ThePrepaymentsAreSummedOnOpeningWithoutTheRefundedTax) {
    fill_with_powers_of_two(current_values(), P::Vor_kapitalertrsteuer, P::Verg_koerperschsteuer);
    TBtnBottomDlg8 dialog(nullptr);
    open(dialog);
    click(dialog, "CancelBtn");
    // 63 is 1 + 2 + 4 + 8 + 16 + 32; a seventh slot would add 64. The sum is there although the
    // dialog was cancelled.
    EXPECT_EQ(current_results()[S::Anzeige_vorauszahlungen], 63);
}

// § 36 Abs. 2 EStG: the report credits each prepayment as it was paid, so they add up to the dialog's sum.
TEST_F(IncomeTotals, TheReportCreditsThePrepaymentsAsTheDialogSumsThem) {
    TBtnBottomDlg8 dialog(nullptr);
    open(dialog);
    for (const auto& [field, amount] :
         {std::pair{"Edit2", "200.5"}, std::pair{"Edit1", "300.25"}, std::pair{"Edit3", "1000"},
          std::pair{"Edit4", "75.5"}, std::pair{"Edit5", "90.4"}})
        enter(dialog, field, amount);
    click(dialog, "OKBtn");
    EXPECT_DOUBLE_EQ(current_results()[S::Anzeige_vorauszahlungen], 1666.65);

    // The calculation has to run before the report is read.
    steuer_berechnen();
    QStringList lines = report_lines();
    for (QString& line : lines)
        line = line.simplified();
    EXPECT_THAT(lines, IsSupersetOf({"-Anr. KoerperschaftSt. 200.50", "-Kapitalertragsteuer 300.25",
                                     "-Vorausgez. ESt 1000", "-Vorausgez. Sol.Zusch. 75.50",
                                     "-Voraus-KiSt 0 90.40"}));
}

} // namespace orv
