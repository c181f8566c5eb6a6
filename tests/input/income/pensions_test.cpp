/*
 * Checks OK in TBtnBottomDlg4 with three percentages wrong at once: a press names one fault by
 * message and focus, and the person's values stay as they were until the last fault is put right.
 */
#include "input/income/zvrenten.h"

#include "tests/support/case_test.h"

namespace orv {

using Pensions = CaseTest;

TEST_F(Pensions, OkReportsTheFirstWrongPercentageAndStoresNothingUntilAllAreRight) {
    const PersonValues before = current_values();
    TBtnBottomDlg4 dialog(nullptr);
    open(dialog);
    enter(dialog, "Edit1", "12000");
    enter(dialog, "Edit3", "-1");
    enter(dialog, "Edit6", "101");
    enter(dialog, "Edit9", "100.5");

    // The pairs stand in the order in which OK finds the faults. A blank percentage passes, and so
    // does 100, the upper limit itself.
    const std::pair<QString, QString> corrections[] = {{"Edit3", ""}, {"Edit6", "100"}, {"Edit9", "27"}};
    for (const auto& [name, percentage] : corrections) {
        click(dialog, "OKBtn");
        EXPECT_EQ(messages(), QStringList{"Prozent muß 0..100 sein!"});
        EXPECT_EQ(focus_of(dialog), name);
        EXPECT_EQ(current_values(), before);
        enter(dialog, name, percentage);
    }
    click(dialog, "OKBtn");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(current_values()[P::Renten_wied_bezuege], 12000);
}

} // namespace orv
