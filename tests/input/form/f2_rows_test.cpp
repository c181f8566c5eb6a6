/*
 * Runs the rows of the case-input form that open a dialog by a button or by F2. One parameterized
 * test takes the table row by row: it enters a value, confirms, compares the total in the form,
 * then opens the dialog again by key and cancels it. The remaining tests cover what lies between
 * rows: a single person's refusal, amounts that move from one spouse to the other, and what is in
 * the store after confirming or discarding the form.
 */
#include "app/store/library.h"
#include "tests/input/form/form_test.h"

#include <QAbstractButton>

namespace orv {
namespace {

/// What is entered in a row's dialog, and what the row then shows for a married couple.
struct Row {
    /// The taxpayer's field and button, then the wife's.
    std::vector<std::pair<QString, QString>> persons;
    // Help context that the row's field must have in a newly opened form.
    int help;
    // Also becomes the name of the test case through PrintTo, so no two rows may share it.
    QString dialog;
    QString input;
    // Differs from the typed text where the calculation deducts something or where the row shows a
    // prompt in place of an amount.
    QString shown;
    QString typed = "20000";
};

const Row rows[] = {
    {{{"Edit2", "Button2"}, {"Edit3", "Button3"}}, 17, "TBtnBottomDlg", "Edit1", "20000"},
    {{{"Edit4", "Button4"}, {"Edit5", "Button9"}}, 18, "TBtnBottomDlg1", "Edit1", "20000"},
    {{{"Edit6", "Button5"}, {"Edit7", "Button10"}}, 19, "TBtnBottomDlg2", "Edit1", "20000"},
    // Less the employee's lump sum of 2000.
    {{{"Edit8", "Button6"}, {"Edit9", "Button11"}}, 20, "TTabbedNotebookDlg1", "Edit1", "18000"},
    // Less a couple's lump sum of 200 and savers' allowance of 12000.
    {{{"Edit10", "Button7"}, {"Edit11", "Button12"}}, 21, "TBtnBottomDlg3", "Edit1", "7800"},
    {{{"Edit12", "Button8"}, {"Edit13", "Button13"}}, 22, "TForm19", "Fedit5", "20000"},
    // Less the lump sum of 200.
    {{{"Edit14", "Button14"}, {"Edit15", "Button15"}}, 23, "TBtnBottomDlg4", "Edit10", "19800"},
    {{{"Edit1", "Button1"}, {"Edit27", "Button23"}}, 32, "TBtnBottomDlg5", "Edit1", "20000"},
    {{{"Edit21", "Button19"}, {"Edit28", "Button24"}}, 33, "TForm24", "Edit3", "20000"},
    {{{"Edit22", "Button20"}, {"Edit29", "Button25"}}, 34, "TTabbedNotebookDlg2", "Edit2", "20000"},
    {{{"Edit25", "Button21"}, {"Edit30", "Button26"}}, 35, "TBtnBottomDlg7", "Edit1", "20000"},
    {{{"Edit26", "Button22"}, {"Edit31", "Button27"}}, 36, "TBtnBottomDlg8", "Edit1", "20000"},
    {{{"Sedit5", "Button16"}}, 1, "TForm4", "Edit1", "F2 drücken"},
    {{{"Sedit6", "Button28"}}, 152, "TTabbedNotebookDlg3", "Edit1", "6000", "6000"},
    // Twelve months at 200 for a child over 18 who lives at home.
    {{{"Edit23", "Button17"}}, 13, "TForm14", "ComboBox1", "2400", "12"},
    {{{"Edit24", "Button18"}}, 1, "TForm15", "Sedit1", "F2 drücken"},
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.dialog.toStdString();
}

class F2Buttons : public FormTest {
protected:
    // The order matters: fall_init resets the case, the marital status is set in the store after
    // it, and the form shows only what the store holds when it opens.
    void start_married() {
        fall_init();
        stpfl[P::Familienstand] = 2;
        reopen();
    }

    /// Clicks the button, enters one value in the dialog that it opens and confirms that.
    void key_in(const QString& button, const QString& dialog_name, const QString& input,
                const QString& typed) {
        will_handle(dialog_name, [=](QWidget& dialog) {
            enter(dialog, input, typed);
            // The confirming button is found by its text, so a table row need not name it. A
            // dialog without such a button would not be confirmed.
            for (QAbstractButton* each : dialog.findChildren<QAbstractButton*>()) {
                if (each->text() == "&OK")
                    click(*each);
            }
        });
        click(*form, button);
    }
};

class EveryF2Row : public F2Buttons, public testing::WithParamInterface<Row> {};

} // namespace

// The position in persons is also the person's number, 0 for the taxpayer and 1 for the wife, so 1
// - person is the spouse. Rows with one entry belong to the couple and skip the comparison with
// the spouse.
TEST_P(EveryF2Row, OpensItsDialogForItsPersonByButtonAndKeyAndShowsTheTotal) {
    const Row& row = GetParam();
    for (std::size_t person = taxpayer; person < row.persons.size(); ++person) {
        const auto& [field, button] = row.persons[person];
        SCOPED_TRACE(field.toStdString());
        start_married();
        key_in(button, row.dialog, row.input, row.typed);
        EXPECT_EQ(text_of(*form, field), row.shown);
        // The wife is the current person only while her dialog is open.
        EXPECT_EQ(current_person, taxpayer);
        if (row.persons.size() > 1) {
            EXPECT_EQ(text_of(*form, row.persons[1 - person].first), "0");
        }

        will_handle(row.dialog, [&](QWidget& dialog) {
            EXPECT_EQ(current_person, person);
            // The dialog shows the amount as typed, even where the row shows it reduced, as with
            // 20000 and 18000.
            EXPECT_EQ(text_of(dialog, row.input), row.typed);
            // Panel2 shows the hints for the dialog too, so the dialog must end above it.
            EXPECT_LT(dialog.geometry().bottom(), control(*form, "Panel2").mapToGlobal(QPoint()).y());
            press(dialog, Qt::Key_Escape);
        });
        // The click puts the focus in the field, and F2 opens the dialog that belongs to the
        // focused field.
        click(*form, field);
        press(*form, Qt::Key_F2);
        // The form itself was never confirmed, so a total that appears again here was stored by
        // the dialog's OK.
        reopen();
        EXPECT_EQ(text_of(*form, field), row.shown);
        EXPECT_EQ(help_of(control(*form, field)).context, row.help);
    }
}

INSTANTIATE_TEST_SUITE_P(Form, EveryF2Row, testing::ValuesIn(rows), testing::PrintToStringParamName());

TEST_F(F2Buttons, ASinglePersonHasNoWifesDialogs) {
    // Button9 belongs to the wife. The click and the F2 after it bring the same message, hence the
    // list of two.
    click(*form, "Button9");
    press(*form, Qt::Key_F2);
    EXPECT_EQ(messages(), QStringList(2, "Sie gaben an, unverheiratet zu sein"));
    EXPECT_EQ(current_person, taxpayer);
}

TEST_F(F2Buttons, TheCalculationSeesThePersonalDataAndEveryTotalFollowsIt) {
    // A single person has half a couple's amounts: 20000 - 100 - 6000 = 13900.
    key_in("Button7", "TBtnBottomDlg3", "Edit1", "20000");
    EXPECT_EQ(text_of(*form, "Edit10"), "13900");
    // The choice is not confirmed yet, but the calculation after the next dialog must already use
    // it.
    click(*form, "RadioButton2");
    key_in("Button12", "TBtnBottomDlg3", "Edit1", "10000");
    // Each spouse now has a lump sum of 100 and an allowance of 6000.
    EXPECT_EQ(text_of(*form, "Edit11"), "3900");
    // The wife needs only 1100 - 100 = 1000 of her 6000. The other 5000 go to her husband: 20000 -
    // 100 - 6000 - 5000 = 8900.
    key_in("Button12", "TBtnBottomDlg3", "Edit1", "1100");
    // What the wife leaves of her allowance goes to her husband.
    EXPECT_EQ(text_of(*form, "Edit10"), "8900");
}

TEST_F(F2Buttons, NoTotalIsStoredOverWhatALaterCalculationFound) {
    stpfl[P::Vor_einkommensteuer] = 500;
    stpfl[P::Jan_kinder] = 1;
    reopen();
    // Even a cancelled dialog is followed by a calculation, which finds 200 for one child in one
    // month.
    will_handle("TBtnBottomDlg1", [](QWidget& dialog) { press(dialog, Qt::Key_Escape); });
    click(*form, "Button4");
    EXPECT_EQ(text_of(*form, "Fedit20"), "200");
    // Confirming must leave the results as that calculation found them, 500 and 200, and not write
    // older totals over them.
    confirm();
    EXPECT_EQ(person_results[taxpayer][S::Anzeige_vorauszahlungen], 500);
    EXPECT_EQ(person_results[taxpayer][S::Kindergeld_jahr], 200);
}

TEST_F(F2Buttons, WhatADialogStoredOutlastsAbbruchInTheForm) {
    key_in("Button1", "TBtnBottomDlg5", "Edit1", "750");
    EXPECT_EQ(stpfl[P::Alter], 0) << "this dialog is followed by no calculation";
    // Yes discards what was typed in the form itself. The 750 is already in the store, put there
    // by the dialog's OK.
    will_answer(QMessageBox::Yes);
    click(*form, "BitBtn3");
    EXPECT_EQ(messages(), QStringList{"Eingaben verwerfen?"});
    EXPECT_EQ(stpfl[P::Doppel_steuerfrei], 750);
}

} // namespace orv
