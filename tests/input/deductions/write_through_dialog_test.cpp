/*
 * Opens two dialogs on slots filled beforehand and checks both halves of a cancel: opening alone
 * writes 12 months and a zero total into the store, and Escape brings the earlier values back.
 */
#include "input/deductions/zvausbil.h"
#include "input/deductions/zvunters.h"
#include "tests/support/case_test.h"

namespace orv {
namespace {

class WriteThrough : public CaseTest {
protected:
    /// The slots that no field shows, each holding 5 from an older case.
    template <typename Window>
    static void expect_restored(const std::vector<double*>& months, double& total) {
        // The start value must differ from both 12 and 0, as 5 does; otherwise the writing on
        // opening or the restoring on Escape could fail unnoticed.
        for (double* slot : months)
            *slot = 5;
        total = 5;
        Window dialog(nullptr);
        open(dialog);
        EXPECT_THAT(months, testing::Each(testing::Pointee(12)));
        EXPECT_EQ(total, 0);
        press(dialog, Qt::Key_Escape);
        EXPECT_THAT(months, testing::Each(testing::Pointee(5)));
        EXPECT_EQ(total, 5);
    }
};

} // namespace

TEST_F(WriteThrough, AbbruchAlsoPutsBackWhatTheOpeningItselfWrote) {
    auto& [first, second] = person_values;
    expect_restored<TTabbedNotebookDlg3>(
        {&first[P::U_monate], &first[P::U2_monate], &second[P::U_monate], &second[P::U2_monate]},
        first[P::Unter_halt_kein_kindfr]);
    expect_restored<TForm14>({&first[P::U_adauer_mon], &first[P::U2_adauer_mon], &first[P::U3_adauer_mon],
                              &second[P::U2_adauer_mon], &second[P::U3_adauer_mon]},
                             first[P::F_ausbildungsfreibetraege]);
}

} // namespace orv
