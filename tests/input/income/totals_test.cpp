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

} // namespace

TEST_F(IncomeTotals, CapitalReceiptsLeaveOutTheCostsAndANegativeSumKeepsTheOldTotal) {
    PersonValues values;
    fill_with_powers_of_two(values, P::Sparguthaben, P::Kapital_solidarit);
    EXPECT_EQ(calc_kapitaleinnahmen(values), 1 + 2 + 4 + 8 + 128);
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
    EXPECT_EQ(current_values()[P::Wahl_par34c], 2);
    EXPECT_EQ(current_results()[S::Anzeige_bes_ermaessigung], 1 + 2 + 4 + 16 + 32);
}

TEST_F(IncomeTotals, ThePrepaymentsAreSummedOnOpeningWithoutTheRefundedTax) {
    fill_with_powers_of_two(current_values(), P::Vor_kapitalertrsteuer, P::Verg_koerperschsteuer);
    TBtnBottomDlg8 dialog(nullptr);
    open(dialog);
    click(dialog, "CancelBtn");
    EXPECT_EQ(current_results()[S::Anzeige_vorauszahlungen], 63);
}

} // namespace orv
