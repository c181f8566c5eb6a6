/*
 * Drives the burdens dialog and the child care dialog it opens, then checks the calculated total
 * directly. The dialog tests key amounts by field name, leave by a button and compare the fields,
 * messages and stored slots.
 */
#include "input/deductions/zvausser.h"

#include "tests/support/case_test.h"

namespace orv {

using Burdens = CaseTest;

TEST_F(Burdens, ChildCareRefreshesItsOwnAmountAndKeepsWhatWasTyped) {
    TTabbedNotebookDlg2 dialog(nullptr);
    open(dialog);
    enter(dialog, "Edit2", "800");
    enter(dialog, "Fedit1", "5000");

    const std::pair<const char*, const char*> ways[] = {{"Edit1", "700"}, {"Fedit1", "1234.5"}};
    for (const auto& [field, costs] : ways) {
        // The handler must be set before the key press, as F2 opens the child care dialog that it
        // fills in and confirms.
        will_handle("TBtnBottomDlg6", [amount = costs](QWidget& child_care) {
            enter(child_care, "Edit2", amount);
            click(child_care, "OKBtn");
        });
        click(dialog, field);
        press(dialog, Qt::Key_F2);
        EXPECT_EQ(text_of(dialog, "Edit1"), costs);
        // The focus returns to the field from which F2 was pressed, though the new amount appears
        // in Edit1 both times.
        EXPECT_EQ(focus_of(dialog), field);
    }
    EXPECT_EQ(text_of(dialog, "Edit2"), "800");
    EXPECT_EQ(text_of(dialog, "Fedit1"), "5000");

    // This button does not store what was typed here: Krankheit stays 0, while the 1234.5 had
    // already been stored by the child care dialog.
    click(dialog, "BitBtn1");
    EXPECT_EQ(current_values()[P::Aufw_hoehe], 1234.5) << "confirmed in its own dialog";
    EXPECT_EQ(current_values()[P::Krankheit], 0);
}

TEST_F(Burdens, ChildCareIsForFourteenChildrenAtMost) {
    TTabbedNotebookDlg2 dialog(nullptr);
    open(dialog);
    will_handle("TBtnBottomDlg6", [](QWidget& child_care) {
        // The refused 15 leaves the child care dialog open, so the same handler can go on to 14.
        // The single expected message shows that 14 raises none.
        type(child_care, "15");
        click(child_care, "OKBtn");
        type(child_care, "14");
        click(child_care, "OKBtn");
    });
    click(dialog, "Button1");
    EXPECT_EQ(messages(), QStringList{"Bitte Wert im Bereich 0...14 eingeben"});
    EXPECT_EQ(current_values()[P::Aufw_anz_kinder_a], 14);
}

TEST_F(Burdens, ACoupleSharesTwelveMonthsOfHouseholdEmployment) {
    const struct {
        std::size_t person;
        const char* amount;
        const char* months;
        double other_amount;
        bool refused;
    } cases[] = {
        {taxpayer, "5000", "8", 3000, true},  {wife, "5000", "8", 3000, true},
        {taxpayer, "5000", "6", 3000, false}, {taxpayer, "5000", "8", 0, false},
        {taxpayer, "0", "8", 3000, false},
    };
    // 8 + 6 months exceed twelve and are refused, while 6 + 6 just fit. If either amount is 0, the
    // same 8 + 6 pass, so months count only where both persons have an amount.
    for (const auto& [person, amount, months, other_amount, refused] : cases) {
        SCOPED_TRACE(testing::Message() << person << ' ' << amount << ' ' << months << ' ' << other_amount);
        current_person = person;
        // An accepted round leaves its values in the store, so each round starts empty; otherwise
        // the check for 0 months after a refusal would mean nothing.
        person_values = {};
        // The other person is found as 1 - person, which needs taxpayer and wife to be 0 and 1.
        person_values[1 - person][P::Hausw_besch] = other_amount;
        person_values[1 - person][P::Hausw_monate] = 6;
        TTabbedNotebookDlg2 dialog(nullptr);
        open(dialog);
        enter(dialog, "Fedit1", amount);
        enter(dialog, "ComboBox1", months);
        click(dialog, "BitBtn3");
        // The months being entered come first, whichever of the two persons is current.
        EXPECT_EQ(messages(), refused ? QStringList{"Stpfl/Em und Ehefrau max. 12 Monate, eingegeben:8+6"}
                                      : QStringList());
        EXPECT_EQ(dialog.isVisible(), refused);
        EXPECT_EQ(current_values()[P::Hausw_monate], refused ? 0 : QString(months).toInt());
    }
}

TEST_F(Burdens, TheTotalCountsHouseholdEmploymentByItsMonths) {
    PersonValues values;
    for (const P slot : {P::Aufw_hoehe, P::Krankheit, P::Umzug, P::Ehescheidung, P::Beerdigung,
                         P::Sonstig_ausser, P::Heim_pflege})
        values[slot] = 100;
    values[P::Erhoehte_pflegepauschale] = 1;
    values[P::Hausw_besch] = 9000;
    // Seven slots of 100 and the 1 make 701. Of the 9000 for employment, 0 months count nothing, 7
    // months count 7000 and 12 months the whole amount.
    for (const auto& [months, total] : {std::pair{0, 701}, {7, 7701}, {12, 9701}}) {
        values[P::Hausw_monate] = months;
        EXPECT_EQ(calc_csum_aussergew(values), total);
    }
}

} // namespace orv
