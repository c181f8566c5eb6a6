/*
 * Checks the education allowance of one child as a plain calculation, then the dialog that adds up
 * the allowances of several children. The dialog tests also follow
 * kinder_mit_ausbildungsfreibetrag() through closing, Escape and a new case.
 */
#include "input/deductions/zvausbil.h"

#include "app/store/library.h"
#include "tests/support/case_test.h"

namespace orv {
namespace {

class EducationDialog : public CaseTest {
protected:
    /// The first child is away from home and the last one at home, both over 18.
    static void key_two_children(QWidget& dialog) {
        open(dialog);
        enter(dialog, "ComboBox1", "12");
        click(dialog, "RadioButton2");
        enter(dialog, "ComboBox5", "12");
    }
};

} // namespace

// Months over 18 count 350 away and 200 at home, younger ones 150 away and nothing at home: 6 x
// 350 + 6 x 150 = 3000. Residence 2 leaves two thirds and 3 one third. Own income counts above
// 3600, BAföG in full: 4200 - 1400 - 300 = 2500. Halving comes last: (2400 - 400) / 2 = 1000.
TEST(EducationAllowance, FollowsPlacementAgeResidenceAndOwnMeans) {
    // Away from home, residence, months over 18, own income, BAföG, halved.
    const std::pair<Education, double> cases[] = {
        {{true, 1, 12}, 4200},
        {{false, 1, 12}, 2400},
        {{true, 1, 0}, 1800},
        {{false, 1, 0}, 0},
        {{true, 1, 6}, 3000},
        {{true, 3, 12}, 1400},
        {{true, 2, 12, 3000}, 2200},
        {{true, 1, 12, 2000}, 4200},
        {{true, 1, 12, 5000, 300}, 2500},
        {{true, 1, 12, 3600, 5000}, 0},
        {{false, 1, 12, 0, 400, true}, 1000},
    };
    for (const auto& [child, allowance] : cases)
        EXPECT_DOUBLE_EQ(ausb_freibetrag(child), allowance);
}

// The income exceeds 3600 by as many pfennigs as the BAföG falls short of 4200, so the two always
// use up 4200. The comparison is exact, because a tiny binary remainder would make a child count
// as having an allowance.
TEST(EducationAllowance, UsedUpToThePfennigIsExactlyNothing) {
    for (int pfennig = 1; pfennig < 100; ++pfennig)
        ASSERT_EQ(ausb_freibetrag({true, 1, 12, (360000 + pfennig) / 100.0, (420000 - pfennig) / 100.0}), 0)
            << pfennig;
}

TEST_F(EducationDialog, SumsAndCountsTheChildrenWithAnAllowance) {
    TForm14 dialog(nullptr);
    key_two_children(dialog);
    enter(dialog, "ComboBox3", "12");
    enter(dialog, "Fedit6", "2400");
    // The middle child's 12 x 200 is used up by the 2400 entered, so the sum is 4200 + 0 + 2400
    // and only two children count.
    const std::pair<const char*, const char*> shown[] = {
        {"Fedit11", "4200"}, {"Fedit15", "0"}, {"Fedit19", "2400"}, {"Fedit12", "6600"}, {"Fedit20", "6600"}};
    for (const auto& [name, amount] : shown)
        EXPECT_EQ(text_of(dialog, name), amount) << name;

    dialog.close();
    EXPECT_EQ(person_values[taxpayer][P::F_ausbildungsfreibetraege], 6600) << "the close box keeps it";
    EXPECT_EQ(kinder_mit_ausbildungsfreibetrag(), 2);
}

// At home and over 18 all year, the first child has 12 x 200 DM.
TEST_F(EducationDialog, TheCountFollowsTheEntriesThatAbbruchPutsBackAndANewCaseClears) {
    person_values[taxpayer][P::U_ueber18] = 12;
    TForm14 dialog(nullptr);
    key_two_children(dialog);
    EXPECT_EQ(kinder_mit_ausbildungsfreibetrag(), 2);
    // Escape drops both keyed children and brings back the 12 months stored before the dialog was
    // built, so one child still counts.
    press(dialog, Qt::Key_Escape);
    EXPECT_EQ(kinder_mit_ausbildungsfreibetrag(), 1);
    fall_init();
    EXPECT_EQ(kinder_mit_ausbildungsfreibetrag(), 0);
}

} // namespace orv
