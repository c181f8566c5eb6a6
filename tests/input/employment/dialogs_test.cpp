/*
 * Drives the employment dialog and its sub-dialogs through their controls and compares what they
 * show with what the store holds. A test registers a script for a sub-dialog, clicks the button
 * that opens it, then looks at the total in the outer dialog and at the wife's values. An amount
 * is typed in the sub-dialog, stored by that dialog's BitBtn1 and shown as part of a total
 * outside. Slots written directly stand for a case entered earlier.
 */
#include "input/employment/zvnichts.h"

#include "tests/input/hint_line.h"
#include "tests/support/case_test.h"

namespace orv {
namespace {

using Entries = std::vector<std::pair<QString, QString>>;

void enter_all(QWidget& dialog, const Entries& entries) {
    for (const auto& [name, text] : entries)
        enter(dialog, name, text);
}

/// The wife's employment dialog, from which each test opens a sub-dialog as the user would.
class Employment : public CaseTest {
protected:
    // The person is chosen before the dialog is built and opened, so that it works on the same
    // wife's values that the member below refers to.
    Employment() {
        current_person = wife;
        dialog = std::make_unique<TTabbedNotebookDlg1>(&opener);
        open(*dialog);
    }

    // The script has to be registered before the click, because it runs while the click holds the
    // sub-dialog open. When this returns, the sub-dialog is finished and the outer dialog can be
    // checked.
    void open_details(const QString& button, const QString& name, std::function<void(QWidget&)> script) {
        will_handle(name, std::move(script));
        click(*dialog, button);
    }

    PersonValues& values = person_values[wife];
    Opener opener;
    // Declared after opener and so destroyed before it, because the dialog is given opener's
    // address.
    std::unique_ptr<TTabbedNotebookDlg1> dialog;
};

} // namespace

TEST_F(Employment, EachSubDialogAddsUpAndItsTotalOutlivesAbbruch) {
    // Where the amounts are powers of two, no two selections of fields have the same sum, so a
    // field left out or counted twice always shows in the total.
    const struct {
        QString button, name;
        Entries entries;
        QString running_total, total_field;
        P slot;
        double total;
    } cases[] = {
        {"Button1",
         "TForm13",
         {{"Fedit1", "1"},
          {"Fedit2", "2"},
          {"Fedit3", "4"},
          {"Fedit4", "8"},
          {"Fedit5", "16"},
          {"Fedit6", "32"}},
         "",
         "Edit11",
         P::Summe_vermw,
         63},
        // 200 * 15 * 0.70 + 10 * 5 * 0.33 + 20 * 2 * 0.28 + 10 * 1 * 0.14 + 500 - 100
        {"Button2",
         "TForm7",
         {{"Edit1", "200"},
          {"Edit2", "15"},
          {"ComboBox2", "Krad/Motorroller"},
          {"Edit6", "10"},
          {"Edit7", "5"},
          {"ComboBox3", "Moped/Mofa"},
          {"Edit11", "20"},
          {"Edit12", "2"},
          {"ComboBox4", "Fahrrad"},
          {"Edit16", "10"},
          {"Edit17", "1"},
          {"Edit21", "500"},
          {"Edit22", "100"}},
         "Edit5",
         "Edit12",
         P::Summe_fahrt_zur_arbeit,
         2529.1},
        // 115 + 2 * 265 + 3 * 365 + 2000
        {"Button3",
         "TForm5",
         {{"ComboBox1", "1"}, {"Combobox2", "2"}, {"ComboBox3", "3"}},
         "",
         "Edit13",
         P::Besond_pausch,
         3740},
        // 150 + 100 * 40 * 0.70 + 30 + 6000 + 92 * 46 - 1000
        {"Button4",
         "TForm8",
         {{"Edit1", "150"},
          {"Edit2", "100"},
          {"Edit3", "40"},
          {"Edit4", "30"},
          {"Edit5", "6000"},
          {"Edit6", "92"},
          {"Edit7", "1000"}},
         "Fedit1",
         "Edit14",
         P::Doppelte_haushaltsfuehrung,
         12212},
        // 10 + 2 * 20 + 3 * 46 + 1000 + 2000 + 4000 - 0.50
        {"Button6",
         "Tform10",
         {{"Fedit1", "1"},
          {"Fedit3", "2"},
          {"Fedit5", "3"},
          {"Fedit7", "1000"},
          {"Fedit2", "2000"},
          {"Fedit10", "4000"},
          {"Fedit11", "0,5"}},
         "Fedit4",
         "Edit16",
         P::Dienstreisen,
         7187.5},
        {"Button7",
         "TForm11",
         {{"Fedit1", "1"}, {"Fedit2", "2"}, {"Fedit3", "4"}, {"Fedit4", "8"}, {"Fedit5", "16"}},
         "Fedit6",
         "Edit17",
         P::Arbeitszimmer,
         31},
        {"Button8",
         "TForm12",
         {{"Fedit1", "1"},
          {"Fedit2", "2"},
          {"Fedit3", "4"},
          {"Fedit4", "8"},
          {"Fedit5", "16"},
          {"Fedit6", "32"},
          {"Fedit7", "64"},
          {"Fedit8", "128"},
          {"Fedit9", "256"}},
         "",
         "Edit18",
         P::Summe_weitere_wk,
         511},
    };
    // With code 0 the home office would count for nothing. Code 1 admits costs up to 2400, so
    // TForm11's 31 passes unchanged.
    values[P::Az_beruf] = 1;
    // The copy shows at the end that nothing entered for the wife has reached the other person.
    const PersonValues husband = person_values[taxpayer];
    // This stays typed but not stored while the sub-dialogs come and go; they must not reset the
    // outer dialog's fields.
    enter(*dialog, "Edit1", "50000");
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name.toStdString());
        open_details(each.button, each.name, [&](QWidget& details) {
            enter_all(details, each.entries);
            if (!each.running_total.isEmpty()) {
                EXPECT_EQ(text_of(details, each.running_total).toDouble(), each.total);
            }
            // The running total is already on show here, but the slot must stay at 0 until BitBtn1
            // is clicked.
            EXPECT_EQ(values[each.slot], 0);
            click(details, "BitBtn1");
        });
        EXPECT_EQ(text_of(*dialog, each.total_field).toDouble(), each.total);
    }
    EXPECT_EQ(text_of(*dialog, "Edit1"), "50000");
    // BitBtn3 drops the 50000 typed in the outer dialog, so V_arbeitslohn stays 0, while the
    // totals that the sub-dialogs stored remain.
    click(*dialog, "BitBtn3");

    // A tolerance is needed here because the slots hold unrounded sums of products such as 10 * 5
    // * 0.33.
    for (const auto& each : cases)
        EXPECT_NEAR(values[each.slot], each.total, 1e-6) << each.name.toStdString();
    // The amounts of TForm13 also go to a second sum, without the 8 from Fedit4: 63 - 8 = 55.
    EXPECT_EQ(values[P::Arb_sparzulage], 63 - 8);
    EXPECT_EQ(values[P::V_arbeitslohn], 0);
    EXPECT_EQ(person_values[taxpayer], husband);
}

// The parts are set without their totals, so the totals seen afterwards can only come from the
// opening. The typed 5 must not count, because Escape drops it: 700 stays 700, and 900 + 36 gives
// 936.
TEST_F(Employment, TwoSubDialogsRenewTheirTotalsJustByOpening) {
    values[P::W_umzug] = 700;
    values[P::Bau_sparzul] = 900;
    values[P::Arb20_sparzulage] = 36;
    const auto type_and_cancel = [](QWidget& details) {
        enter(details, "Fedit1", "5");
        press(details, Qt::Key_Escape);
    };
    open_details("Button8", "TForm12", type_and_cancel);
    open_details("Button1", "TForm13", type_and_cancel);
    EXPECT_EQ(text_of(*dialog, "Edit18"), "700");
    EXPECT_EQ(text_of(*dialog, "Edit11"), "936");
    // Arb20_sparzulage is the part that this second sum leaves out, hence 900 and not 936.
    EXPECT_EQ(values[P::Arb_sparzulage], 900);
}

// The 999 is an outdated cost. Opening must show a newly calculated one, yet closing must leave
// even the 999 in the store. The first vehicle keeps its starting value, which counts at the car's
// rate; 70 percent raises that to 1.04 per km.
TEST_F(Employment, CommutingCostsAreRenewedOnOpeningButStoredOnlyByOk) {
    values[P::Koerperbeh_prozent] = 70;
    values[P::Arbeitstage_1] = 1;
    values[P::Entf_kilometer_1] = 10.1;
    values[P::Fahrt_zur_arbeit_1] = 999;
    values[P::Fahrzeug_2] = 0;
    values[P::Arbeitstage_2] = values[P::Entf_kilometer_2] = 10;
    const PersonValues before = values;
    open_details("Button2", "TForm7", [](QWidget& details) {
        // 1 day * 10.1 km * 1.04 = 10.504, shown rounded.
        EXPECT_EQ(text_of(details, "Edit4"), "10.5");
        EXPECT_EQ(text_of(details, "ComboBox2"), "");
        // Vehicle 0 has no rate, so 10 days of 10 km cost nothing until a vehicle is chosen. As a
        // car they cost 10 * 10 * 1.04 = 104, and the running total is 10.504 + 104, shown as
        // 114.5.
        EXPECT_EQ(text_of(details, "Edit9"), "0");
        enter(details, "ComboBox2", "Auto");
        EXPECT_EQ(text_of(details, "Edit9"), "104");
        EXPECT_EQ(text_of(details, "Edit23"), "114.5");
        // Closing the window counts as a cancel: the vehicle chosen above is not stored either, so
        // the next opening starts again from 0.
        details.close();
    });
    EXPECT_EQ(values, before);

    open_details("Button2", "TForm7", [](QWidget& details) { click(details, "BitBtn1"); });
    EXPECT_DOUBLE_EQ(values[P::Fahrt_zur_arbeit_1], 10.504);
    EXPECT_DOUBLE_EQ(values[P::Summe_fahrt_zur_arbeit], 10.504);
    // The sub-dialog stored the exact 10.504. The outer dialog's own BitBtn1 stores what its field
    // shows, so the slot then holds the rounded 10.5.
    click(*dialog, "BitBtn1");
    EXPECT_EQ(values[P::Summe_fahrt_zur_arbeit], 10.5);
}

// Each amount lies within what a field takes, but 220 days of 2000000 km at 0.70 DM make 308 million.
TEST_F(Employment, ASumBeyondTheBoundIsRefusedByOkAndNotStored) {
    const PersonValues before = values;
    open_details("Button2", "TForm7", [&](QWidget& details) {
        enter_all(details, {{"ComboBox1", "Auto"}, {"Edit1", "220"}, {"Edit2", "2000000"}});
        EXPECT_EQ(text_of(details, "Edit5"), "") << "no figure beyond the bound is shown";
        click(details, "BitBtn1");
        // Reading the messages also uses them up, so a later check sees only what came after this
        // one.
        EXPECT_EQ(messages(), QStringList{"Eine Summe dieser Eingaben liegt außerhalb -2000000...2000000. "
                                          "Bitte prüfen Sie die Eingaben."});
        // A refusal leaves the dialog open with its entries, so correcting one field and clicking
        // BitBtn1 again is enough.
        EXPECT_TRUE(details.isVisible());
        EXPECT_EQ(values, before);

        // 220 x 20 x 0.70
        enter(details, "Edit2", "20");
        click(details, "BitBtn1");
        EXPECT_FALSE(details.isVisible());
    });
    EXPECT_EQ(values[P::Summe_fahrt_zur_arbeit], 3080);
}

TEST_F(Employment, AYearHasNoMoreWorkingDaysThan366) {
    open_details("Button2", "TForm7", [&](QWidget& details) {
        // The days are entered last so that Return acts on their field and brings up the range
        // message.
        enter_all(details, {{"ComboBox1", "Auto"}, {"Edit2", "20"}, {"Edit1", "2000000"}});
        EXPECT_EQ(text_of(details, "Edit4"), "");
        EXPECT_EQ(text_of(details, "Edit5"), "");
        press(details, Qt::Key_Return);
        EXPECT_EQ(messages(), QStringList{"Bitte Wert im Bereich 0...366 eingeben"});
        // 366 x 20 x 0.70
        enter(details, "Edit1", "366");
        EXPECT_EQ(text_of(details, "Edit4"), "5124");
        // Both ends of the range are tried: 366 is accepted and calculated, -1 is refused like the
        // far too large number.
        enter(details, "Edit1", "-1");
        press(details, Qt::Key_Return);
        EXPECT_EQ(messages(), QStringList{"Bitte Wert im Bereich 0...366 eingeben"});
        enter(details, "Edit1", "366");
        click(details, "BitBtn1");
        EXPECT_FALSE(details.isVisible());
    });
    EXPECT_EQ(values[P::Arbeitstage_1], 366);
}

// The code is 0 for no box, 1 for the first alone and 2 whenever the second is ticked. A stored 2
// opens with both boxes ticked: a click on the second then unticks it and leaves 1, not 0.
TEST_F(Employment, TheSecondHomeOfficeBoxDecidesWhenBothAreTicked) {
    const struct {
        double stored_code;
        QString clicked;
        double code, deductible;
    } cases[] = {{0, "CheckBox1", 1, 2400},
                 {0, "CheckBox2", 2, 3000},
                 {1, "CheckBox1", 0, 0},
                 {2, "CheckBox1", 2, 3000},
                 {2, "CheckBox2", 1, 2400}};
    // The costs lie above the limit of 2400 for code 1, so that codes 1 and 2 give different
    // amounts.
    values[P::Az_betr_kost] = 3000;
    for (const auto& each : cases) {
        values[P::Az_beruf] = each.stored_code;
        open_details("Button7", "TForm11", [&](QWidget& details) {
            click(details, each.clicked);
            EXPECT_EQ(text_of(details, "Fedit6").toDouble(), each.deductible);
            click(details, "BitBtn1");
        });
        EXPECT_EQ(values[P::Az_beruf], each.code);
        EXPECT_EQ(values[P::Arbeitszimmer], each.deductible);
    }
}

// OK must not replace the 14 by a count from the list: 14 * 115 + 2000 = 3610. The description is
// cut to 29 characters.
TEST_F(Employment, AStoredMonthCountOutsideTheListIsKeptAndADescriptionIsLimited) {
    values[P::Arb_l_15] = 14;
    open_details("Button3", "TForm5", [](QWidget& details) {
        enter(details, "Edit1", QString(35, 'x'));
        click(details, "BitBtn1");
    });
    EXPECT_EQ(values[P::Besond_pausch], 14 * 115 + 2000);
    EXPECT_EQ(case_texts[T::Besond_beruf], QString(29, 'x'));
}

// Ctrl+Tab leads to the page where Edit12 has the focus, and F2 there does what Button2 does.
// After Escape the focus must be back in Edit12.
TEST_F(Employment, TheKeyboardReachesASubDialogWhoseHintsGoToTheSameLine) {
    press(*dialog, Qt::CTRL | Qt::Key_Tab);
    will_handle("TForm7", [this](QWidget& details) {
        press(details, Qt::Key_Return);
        // The sub-dialog has no hint line of its own here: its hints appear in the opener's, just
        // like those of the outer dialog.
        EXPECT_EQ(text_of(opener, "Hint"), "Anzahl der  Arbeitstage");
        press(details, Qt::Key_Escape);
    });
    press(*dialog, Qt::Key_F2);
    EXPECT_EQ(focus_of(*dialog), "Edit12");

    control(*dialog, "BitBtn3").setFocus();
    open(*dialog);
    EXPECT_EQ(text_of(opener, "Hint"), "Keine Hilfe...");
    press(*dialog, Qt::Key_Tab);
    EXPECT_EQ(text_of(opener, "Hint"), "Werbungskosten");
}

} // namespace orv
