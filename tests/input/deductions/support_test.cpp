/*
 * Checks the deductible support of one person as a plain calculation, then the dialog that sums it
 * over several persons and applies the sacrifice limit. The calculation takes the yearly limit and
 * the free income as arguments, 12000 and 1200 here. The dialog tests compare the fields while
 * typing, and partly the stored slots and results too.
 */
#include "input/deductions/zvunters.h"

#include "tests/input/hint_line.h"
#include "tests/support/case_test.h"

namespace orv {

using SupportDialog = CaseTest;

// Income above 1200 lowers the limit, and the household gets its share of the expenses: (12000 -
// 7800) x 6000 / 12000 = 2100. Marks are cut off, so 11999 x 7000 / 12000 gives 6999. Residence 2
// leaves two thirds of the limit, 3 and the unset 0 one third. A couple doubles limit and free
// income: 24000 / 3 - (1000 - 2400 / 3) = 7800.
TEST(SupportAmount, IsTheHouseholdsShareOfTheLimitInWholeMarks) {
    // Residence, couple, own expenses, those of others, the person's income.
    const std::pair<Support, double> cases[] = {
        {{1, false, 6000, 0, 3000}, 6000},    {{1, false, 6000, 6000, 9000}, 2100},
        {{1, false, 7000, 5000, 1201}, 6999}, {{1, false, 6000, 0, 20000}, 0},
        {{2, false, 9000, 0, 0}, 8000},       {{3, true, 10000, 0, 1000}, 7800},
        {{0, false, 9000, 0, 0}, 4000},       {{1, false, 0, 0, 500}, 0},
        {{1, false, -100, 500, 0}, 0},
    };
    for (const auto& [support, deductible] : cases)
        EXPECT_EQ(calc_unterst(support, 12000, 1200), deductible);
}

// The shares are exactly a half of 8000 and a third of 12000. A product or quotient a hair below
// 4000 would be cut to 3999.
TEST(SupportAmount, LosesNoMarkToBinaryFractions) {
    EXPECT_EQ(calc_unterst({2, false, 9000.03, 9000.03, 0}, 12000, 1200), 4000);
    EXPECT_EQ(calc_unterst({1, false, 9000.05, 18000.1, 0}, 12000, 1200), 4000);
}

TEST_F(SupportDialog, OpensWithItsOwnHintUntilAFieldIsEntered) {
    Opener opener;
    TTabbedNotebookDlg3 dialog(&opener);
    open(dialog);
    EXPECT_EQ(text_of(opener, "Hint"), "Unterstützung Bedürftiger ");
    // Opening alone enters no field, so the dialog's own hint stands until Return moves on to the
    // first one.
    press(dialog, Qt::Key_Return);
    EXPECT_EQ(focus_of(dialog), "CheckBox1");
    EXPECT_EQ(text_of(opener, "Hint"), "Haben Sie ein Ehepaar Unterstützt?");
}

TEST_F(SupportDialog, SumsAllPersonsAndApartThoseFreeOfTheSacrificeLimit) {
    TTabbedNotebookDlg3 dialog(nullptr);
    open(dialog);
    enter(dialog, "Edit1", "6000");
    enter(dialog, "Edit4", "9000");
    click(dialog, "RadioButton5");
    enter(dialog, "Edit7", "500");
    click(dialog, "CheckBox9");
    enter(dialog, "Edit10", "30");
    click(dialog, "CheckBox12");

    // The second person's 9000 is cut to 8000, two thirds of 12000. The sum is 6000 + 8000 + 500 +
    // 30 = 14530.
    const std::pair<const char*, const char*> shown[] = {
        {"Fedit1", "6000"},  {"Fedit3", "8000"},  {"Fedit5", "500"},  {"Fedit7", "30"},
        {"Fedit2", "14530"}, {"Fedit8", "14530"}, {"Fedit9", "14530"}};
    for (const auto& [name, amount] : shown)
        EXPECT_EQ(text_of(dialog, name), amount) << name;

    dialog.close();
    EXPECT_EQ(person_values[taxpayer][P::Unter_halt_kein_kindfr], 14530) << "the close box keeps it";
    // Only the 500 and the 30 of the two persons with a ticked box are free of the limit.
    EXPECT_EQ(person_values[taxpayer][P::Betr_kein_opfergr], 530);
}

// The limit is one per cent of the net income for each full 1000 DM of it, less 5 points for a child.
TEST_F(SupportDialog, ShowsTheSacrificeLimitAsItIsTyped) {
    // 20 % of 20000 gives 4000, and 10000 more income gives 30 % of 30000 = 9000. A child lowers
    // that to 25 %, 7500. Support of 7000 is below the limit and is shown in full.
    person_values[taxpayer][P::Gewerbe_gewinn] = 20000;
    TTabbedNotebookDlg3 dialog(nullptr);
    open(dialog);
    enter(dialog, "Edit1", "10000");
    EXPECT_EQ(text_of(dialog, "Fedit10"), "4000");
    enter(dialog, "Edit14", "10000");
    EXPECT_EQ(text_of(dialog, "Fedit10"), "9000");
    enter(dialog, "Edit20", "1");
    EXPECT_EQ(text_of(dialog, "Fedit10"), "7500");
    enter(dialog, "Edit1", "7000");
    EXPECT_EQ(text_of(dialog, "Fedit10"), "7000");
}

// The limit is 1 % per full 1000 DM of net income, 30 % of 30000 and 10 % of 10000; it caps only the
// support of persons who are neither spouse nor child: 6000 + min(6000, 9000) and 6000 + min(6000, 1000).
TEST_F(SupportDialog, ShowsWhatTheReturnDeductsWhenASpouseOrChildIsSupported) {
    const std::pair<double, const char*> cases[] = {{30000, "12000"}, {10000, "7000"}};
    for (const auto& [wage, deducted] : cases) {
        person_values[taxpayer][P::V_arbeitslohn] = wage;
        TTabbedNotebookDlg3 dialog(nullptr);
        open(dialog);
        click(dialog, "CheckBox2");
        enter(dialog, "Edit1", "6000");
        enter(dialog, "Edit4", "6000");
        // This field keeps the sum before the sacrifice limit, so it is the same for both wages;
        // only the next one falls to 7000.
        EXPECT_EQ(text_of(dialog, "Fedit9"), "12000") << wage;
        EXPECT_EQ(text_of(dialog, "Fedit10"), deducted) << wage;
        // Read before the dialog is left: the results already follow the typing.
        EXPECT_EQ(QString::number(person_results[taxpayer][S::Aussergew_belastungen]), deducted) << wage;
        click(dialog, "BitBtn1");
    }
}

} // namespace orv
