/*
 * Confirms the special expenses dialog over prepared slots and checks what it writes back: the sum
 * of the premiums and the codes of the radio buttons.
 */
#include "input/deductions/zvsonder.h"

#include "tests/support/case_test.h"

namespace orv {
namespace {

class SpecialExpenses : public CaseTest {
protected:
    // Builds a new dialog each time, so it loads what the last one stored. By default the click
    // goes to a text field and changes no choice.
    static void open_and_confirm(const QString& clicked = "Edit1") {
        TForm24 dialog(nullptr);
        open(dialog);
        click(dialog, clicked);
        click(dialog, "BitBtn1");
    }

    // Bound once when the fixture is built; a later change of the current person would not move
    // it.
    PersonValues& values = current_values();
};

} // namespace

TEST_F(SpecialExpenses, ThePremiumsAddUpWithoutTheSocialInsurance) {
    values[P::An_sozialvers] = 9000;
    values[P::Krankenversicherung] = 1000;
    values[P::Unfallversicherung] = 200;
    values[P::Lebensversicherung] = 300;
    values[P::Hoehervers] = 40;
    values[P::Haftpflichtversicherung] = 5;
    open_and_confirm();
    // 1000 + 200 + 300 + 40 + 5; the 9000 of An_sozialvers stay out.
    EXPECT_EQ(values[P::Versicherungen], 1545);
}

TEST_F(SpecialExpenses, AnUnknownCodeBecomesTheLastChoiceAndEachButtonStoresItsOwn) {
    values[P::Ag_sozialvers] = 2;
    values[P::Wahl_summe_loehne] = 0;
    open_and_confirm();
    // The stored 2 and 0 match no button of their groups, so a mere confirmation replaces them
    // with -1 and 2.
    EXPECT_EQ(values[P::Ag_sozialvers], -1);
    EXPECT_EQ(values[P::Wahl_summe_loehne], 2);

    open_and_confirm("RadioButton2");
    EXPECT_EQ(values[P::Ag_sozialvers], 0);
    open_and_confirm("RadioButton1");
    EXPECT_EQ(values[P::Ag_sozialvers], 1);
    open_and_confirm("RadioButton4");
    EXPECT_EQ(values[P::Wahl_summe_loehne], 1);
}

} // namespace orv
