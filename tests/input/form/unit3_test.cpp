/*
 * Works the case-input form through its controls, by mouse and by keyboard, and compares the store
 * before and after. Tables pair each control with the slot it fills; other tests cover refused
 * values, implausible combinations, the questions asked on leaving, and the order of pages. An
 * entry normally reaches the store when the form is confirmed, but turning to a page with totals
 * or typing a month's children writes earlier, so several tests check the store while the form is
 * still open. Messages are read after each step, because reading uses them up.
 */
#include "app/store/library.h"
#include "tests/input/form/form_test.h"

#include <QAbstractButton>
#include <QTabWidget>

#include <span>

namespace orv {
namespace {

/// A control, what is typed or chosen in it (nothing for a click), and what its slot then holds.
struct Entry {
    const char* control;
    int help;
    const char* input;
    std::size_t person;
    // A plain index into cells; the same index serves both persons, so person and slot together
    // name the place.
    std::size_t slot;
    double stored;
};

// All of these go into one form before it is confirmed. The twelve months are Fedit7 to Fedit18 in
// slots 19 to 30, with amounts rising from 0.5 to 6 so that two exchanged months show. A chosen
// text can be stored as a number: Hamburg becomes 4.
constexpr Entry entries[] = {
    {"RadioButton3", 4, "", taxpayer, 9, 2},    {"ComboBox5", 11, "3", taxpayer, 5, 3},
    {"ComboBox6", 12, "4", wife, 5, 4},         {"Fedit7", 294, "0.5", taxpayer, 19, 0.5},
    {"Fedit8", 294, "1", taxpayer, 20, 1},      {"Fedit9", 294, "1.5", taxpayer, 21, 1.5},
    {"Fedit10", 294, "2", taxpayer, 22, 2},     {"Fedit11", 294, "2.5", taxpayer, 23, 2.5},
    {"Fedit12", 294, "3", taxpayer, 24, 3},     {"Fedit13", 294, "3.5", taxpayer, 25, 3.5},
    {"Fedit14", 294, "4", taxpayer, 26, 4},     {"Fedit15", 294, "4.5", taxpayer, 27, 4.5},
    {"Fedit16", 294, "5", taxpayer, 28, 5},     {"Fedit17", 294, "5.5", taxpayer, 29, 5.5},
    {"Fedit18", 294, "6", taxpayer, 30, 6},     {"Fedit19", 295, "425.01", taxpayer, 31, 425.01},
    {"RadioButton5", 193, "", taxpayer, 4, 0},  {"RadioButton9", 193, "", wife, 4, 1},
    {"ComboBox2", 194, "7", taxpayer, 10, 7},   {"ComboBox3", 194, "8", wife, 10, 8},
    {"ComboBox1", 197, "Hamburg", wife, 11, 4}, {"Fedit1", 170, "300", taxpayer, 14, 300},
    {"Fedit2", 170, "100", wife, 14, 100},      {"Fedit3", 170, "30", taxpayer, 12, 30},
    {"Fedit4", 170, "40", taxpayer, 13, 40},    {"Fedit5", 170, "50", wife, 12, 50},
    {"Fedit6", 170, "60", wife, 13, 60},        {"Fedit22", 182, "1", taxpayer, 322, 1},
    {"Fedit23", 182, "2", wife, 322, 2},        {"Fedit24", 182, "3", taxpayer, 353, 3},
    {"Fedit25", 182, "4", wife, 353, 4},
};

// Ticked boxes all store 1, so only one at a time tells them apart.
constexpr Entry single_entries[] = {
    {"RadioButton2", 3, "", taxpayer, 1, 2},   {"CheckBox1", 14, "", taxpayer, 8, 1},
    {"Gehbehinder", 171, "", taxpayer, 16, 1}, {"CheckBox4", 171, "", wife, 16, 1},
    {"CheckBox5", 171, "", taxpayer, 17, 1},   {"CheckBox6", 171, "", taxpayer, 18, 1},
    {"CheckBox7", 171, "", wife, 17, 1},       {"CheckBox8", 171, "", wife, 18, 1},
    {"CheckBox3", 183, "", taxpayer, 15, 1},
};

// Asked when children are entered but no month holds any; Yes fills the months.
const QString month_question = "Kinderzahl für alle 12 Monate übernehmen?";

class CaseInputForm : public FormTest {
protected:
    /// Enters and confirms the entries, and finds them in the store and in the next form.
    void expect_stored(std::span<const Entry> entered, double kirchensteuer) {
        // The whole store is copied and only the named cells are changed, so the comparison also
        // catches a control that writes to a second slot. The church tax rate is passed separately
        // because no entry sets it: it is 8 after the long list and 9 after each single entry.
        auto expected = person_values;
        expected[taxpayer][P::Kirchensteuer_prozent] = kirchensteuer;
        for (const Entry& entry : entered) {
            if (*entry.input)
                enter(*form, entry.control, entry.input);
            else
                click(*form, entry.control);
            expected[entry.person].cells[entry.slot] = entry.stored;
        }
        EXPECT_THAT(confirm(), testing::IsEmpty());
        for (const std::size_t person : {taxpayer, wife})
            EXPECT_THAT(person_values[person].cells, testing::ElementsAreArray(expected[person].cells));

        // A new form has nothing but the store to read from, so this checks the way back from slot
        // to control.
        reopen();
        for (const Entry& entry : entered) {
            SCOPED_TRACE(entry.control);
            EXPECT_EQ(help_of(control(*form, entry.control)).context, entry.help);
            if (*entry.input)
                EXPECT_EQ(text_of(*form, entry.control), entry.input);
            else
                EXPECT_TRUE(control<QAbstractButton>(*form, entry.control).isChecked());
        }
    }

    // Controls on a page that is not in front are not visible, so this also tells which page the
    // form shows.
    bool shows(const QString& name) { return control(*form, name).isVisible(); }

    void press_keys(std::initializer_list<QKeyCombination> keys) {
        for (const QKeyCombination key : keys)
            press(*form, key);
    }

    // The limit of 30 ends the walk if the focus never arrives. A failed ASSERT leaves only this
    // function; the calling test goes on.
    void enter_until(const QString& name) {
        for (int presses = 0; presses < 30 && focus_of(*form) != name; ++presses)
            press(*form, Qt::Key_Return);
        ASSERT_EQ(focus_of(*form), name);
    }
};

} // namespace

TEST_F(CaseInputForm, StoresEveryFieldInItsSlotAndShowsItAgain) {
    expect_stored(entries, 8);
    for (const Entry& entry : single_entries) {
        fall_init();
        reopen();
        expect_stored({&entry, 1}, 9);
    }
}

TEST_F(CaseInputForm, StoresItsFourTexts) {
    auto expected = case_texts;
    // The name is cut to 29 characters. The dates are typed as digits, and the mask adds the dots:
    // 180465 is stored as 18.04.65, and an empty date as blanks between dots.
    enter(*form, "Sedit1", QString(35, 'n'));
    enter(*form, "Sedit2", "123/45678");
    enter(*form, "MaskEdit1", "180465");
    enter(*form, "MaskEdit2", "");
    confirm();
    expected.cells[0] = QString(29, 'n');
    expected.cells[4] = "123/45678";
    expected.cells[1] = "18.04.65";
    expected.cells[2] = "  .  .  ";
    EXPECT_EQ(case_texts.cells, expected.cells);
}

TEST_F(CaseInputForm, RefusesToLeaveAFieldWithAWrongValue) {
    // Fedit1 refuses 101 with this message but accepts 300, which the table of entries stores as
    // well.
    const QString range = "Bitte Wert im Bereich 0...100 eingeben";
    const struct {
        const char* control;
        const char* wrong;
        const char* right;
        QString message;
    } cases[] = {
        {"MaskEdit1", "010197", "311296", "Datum muß vor 31.12.1996 liegen"},
        {"MaskEdit2", "", "010170",
         "Falsches Datum:  .  .  . Bitte ttmmjj z.B. 250487 für 20. April, 1987 eingeben"},
        {"Fedit18", "1.25", "1.5", "Kinderzahl ganz oder halb erlaubt, z.B. 1 oder 1.5"},
        {"Fedit1", "101", "300", range},
        {"Fedit6", "-5", "0", range},
        {"Fedit25", "1.5", "2", "Bitte nur ganze Zahlen:0,1,2,... eingeben"},
    };
    // As a couple, the wife's fields are checked too: her empty date is refused here, while
    // StoresItsFourTexts, without a marriage, stores it empty.
    click(*form, "RadioButton2");
    for (const auto& each : cases) {
        enter(*form, each.control, each.wrong);
        // The wrong value is reported before the form asks whether to end, so no answer is needed.
        // The focus must stay in the field, which is then corrected so that the next row meets one
        // error only.
        click(*form, "BitBtn1");
        EXPECT_EQ(messages(), QStringList{each.message});
        EXPECT_EQ(focus_of(*form), each.control);
        enter(*form, each.control, each.right);
    }
    EXPECT_THAT(confirm(), testing::IsEmpty());
}

TEST_F(CaseInputForm, AnImplausibleCaseReachesNeitherTheTotalsNorTheStore) {
    // Tries both ways on with the same data, turning to a page with totals and confirming. Either
    // must give the message, keep the form open and leave the store as it was.
    const auto expect_refused = [this](const QString& message) {
        const auto before = person_values;
        turn_to(*form, "Ausgaben");
        EXPECT_EQ(messages(), QStringList{message});
        EXPECT_FALSE(shows("Edit1"));
        EXPECT_EQ(confirm(), QStringList{message});
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(person_values == before);
    };
    // Marriage, tax class 2 and the box for widows contradict each other or the missing children.
    // The form reports one contradiction at a time, so each correction below brings out the next
    // message.
    click(*form, "RadioButton2");
    click(*form, "RadioButton3");
    click(*form, "CheckBox1");
    // Two children at home and over 18 all year, as a case read from its file holds them.
    stpfl[P::U_ueber18] = stpfl[P::U2_ueber18] = 12;
    expect_refused("Bei Steuerklasse 2 mindestens 1 Kind!");
    enter(*form, "Fedit7", "0.5");
    enter(*form, "ComboBox6", "1");
    // The child in ComboBox6 is not enough for the two over 18; the one entered in ComboBox5 next
    // settles this rule.
    expect_refused("Ausbildungsfreibetrag nur für Kinder mit Kinderfreibetrag!");
    enter(*form, "ComboBox5", "1");
    expect_refused("Witwensplitting nur für ledige!");

    click(*form, "CheckBox1");
    // With the last contradiction gone the page opens, and turning to it has already put the
    // marital status into the store without BitBtn1.
    turn_to(*form, "Ausgaben");
    EXPECT_TRUE(shows("Edit1"));
    EXPECT_EQ(stpfl[P::Familienstand], 2);
}

// A single person's return takes none of the wife's amounts and her dialogs do not open, so her column shows
// none of them; the case keeps them for the marriage entered again.
TEST_F(CaseInputForm, ASinglePersonsFormShowsNoneOfTheWifesTotals) {
    ehefrau[P::Versicherungen] = 2000;
    ehefrau[P::Doppel_steuerfrei] = 300;
    person_results[wife][S::Eink_nichtselbst_taet] = 38000;
    person_results[wife][S::Anzeige_vorauszahlungen] = 1666.65;
    const auto expect_shown = [this](const QStringList& shown) {
        QStringList texts;
        // These are the wife's fields, in the same order as the four amounts set above.
        for (const char* name : {"Edit28", "Edit27", "Edit9", "Edit31"})
            texts << text_of(*form, name);
        EXPECT_EQ(texts, shown);
    };
    stpfl[P::Familienstand] = 1;
    reopen();
    expect_shown({"0", "0", "0", "0"});
    // The column must change with the choice itself, without a new form.
    click(*form, "RadioButton2");
    expect_shown({"2000", "300", "38000", "1666.65"});
    click(*form, "RadioButton1");
    expect_shown({"0", "0", "0", "0"});
    // Confirming as a single person must not write the zeros on show over the wife's slots.
    EXPECT_THAT(confirm(), testing::IsEmpty());
    EXPECT_EQ(ehefrau[P::Versicherungen], 2000);
    EXPECT_EQ(ehefrau[P::Doppel_steuerfrei], 300);

    stpfl[P::Familienstand] = 2;
    reopen();
    expect_shown({"2000", "300", "38000", "1666.65"});
}

TEST_F(CaseInputForm, ShowsTheChildBenefitWhileTheMonthsAreTyped) {
    enter(*form, "Fedit7", "3");
    // Three children bring 700 for one month, more than three times the 200 for one child. The
    // allowance is 3 * 6264 = 18792.
    EXPECT_EQ(text_of(*form, "Fedit20"), "700");
    EXPECT_EQ(text_of(*form, "Fedit21"), "18792");
    // This makes 3.7, which is neither whole nor half, so the store keeps the last valid count.
    type(*form, ".7");
    EXPECT_EQ(stpfl[P::Jan_kinder], 3);

    enter(*form, "Fedit7", "0");
    enter(*form, "ComboBox5", "1");
    enter(*form, "ComboBox6", "1");
    // BitBtn2 fills the twelve months from the two counts, here with 1.5 each. That gives 12 * 1.5
    // * 200 = 3600, and 1.5 * 6264 = 9396 as the allowance.
    click(*form, "BitBtn2");
    EXPECT_EQ(text_of(*form, "Fedit18"), "1.5");
    EXPECT_EQ(text_of(*form, "Fedit20"), "3600");
    // Unlike the months, the number of children waits for the confirmation.
    EXPECT_EQ(stpfl[P::Kinder], 0);
    confirm();
    EXPECT_EQ(person_results[taxpayer][S::Kindergeld_jahr], 3600);
    EXPECT_EQ(person_results[taxpayer][S::Kinderfreibetrag], 9396);
}

TEST_F(CaseInputForm, ChildrenWithoutMonthsAreAskedAboutOnEveryWayOn) {
    // The second part is a control on the page that the way leads to; nullptr marks the way that
    // ends the input.
    const std::pair<Action, const char*> ways[] = {{[this] { turn_to(*form, "Religion"); }, "ComboBox1"},
                                                   {[this] { turn_to(*form, "Einnahmen/Werb.K."); }, "Edit2"},
                                                   {[this] { click(*form, "BitBtn1"); }, nullptr}};
    for (const auto& [go, destination] : ways) {
        fall_init();
        reopen();
        enter(*form, "ComboBox5", "1");
        // No keeps the page in front and the months empty, so the same way can be tried again with
        // Yes.
        will_answer(QMessageBox::No);
        go();
        EXPECT_EQ(messages(), QStringList{month_question});
        EXPECT_TRUE(shows("ComboBox5"));
        EXPECT_EQ(stpfl[P::Dez_kinder], 0);

        will_answer(QMessageBox::Yes);
        // Ending the input asks a second question after the one about the months, so a second Yes
        // must be waiting.
        if (!destination)
            will_answer(QMessageBox::Yes);
        go();
        EXPECT_EQ(messages().value(0), month_question);
        EXPECT_TRUE(destination ? shows(destination) : !form->isVisible());
        EXPECT_EQ(stpfl[P::Dez_kinder], 1);
    }
}

TEST_F(CaseInputForm, EveryWayOutAsksFirstAndTellsTheMainWindow) {
    const Action ways[] = {[this] { click(*form, "BitBtn3"); }, [this] { press(*form, Qt::Key_Escape); },
                           [this] { form->close(); }};
    will_answer(QMessageBox::No);
    click(*form, "BitBtn1");
    EXPECT_EQ(messages(), QStringList{"Eingabe beenden?"});
    for (const Action& leave : ways) {
        // Confirming first sets eingabe_ergebnis to true, so that the false found later must come
        // from the way out under test.
        confirm();
        EXPECT_TRUE(eingabe_ergebnis);
        reopen();
        enter(*form, "Sedit1", "Verworfen");
        // No comes first because it has to leave the form open for the second attempt.
        for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
            will_answer(answer);
            leave();
            EXPECT_EQ(messages(), QStringList{"Eingaben verwerfen?"});
            EXPECT_EQ(form->isVisible(), answer == QMessageBox::No);
        }
        EXPECT_FALSE(eingabe_ergebnis);
        EXPECT_EQ(case_texts[T::User_name], "");
        // Yes has closed the form, and the next round begins by confirming an open one.
        reopen();
    }
}

TEST_F(CaseInputForm, EnterKeepsTheTypingButEndsTheInput) {
    enter(*form, "Sedit1", "Müller");
    // Default takes the answer that Enter would give. Here it keeps the form and the typed name;
    // at the question about ending the input it means yes.
    will_answer(QMessageBox::Default);
    press(*form, Qt::Key_Escape);
    EXPECT_EQ(messages(), QStringList{"Eingaben verwerfen?"});
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(text_of(*form, "Sedit1"), "Müller");

    will_answer(QMessageBox::Default);
    click(*form, "BitBtn1");
    EXPECT_EQ(messages(), QStringList{"Eingabe beenden?"});
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(eingabe_ergebnis);
    EXPECT_EQ(case_texts[T::User_name], "Müller");
}

/// The title of the innermost page shown.
QString page_shown(const QWidget& form) {
    const QTabWidget* innermost = nullptr;
    // Notebooks can be nested, and a visible one replaces the current find only if it lies inside
    // it. The result is thus the deepest in its branch, whatever order the children come in.
    for (const QTabWidget* notebook : form.findChildren<QTabWidget*>()) {
        if (notebook->isVisible() && (!innermost || innermost->isAncestorOf(notebook)))
            innermost = notebook;
    }
    return innermost ? innermost->tabText(innermost->currentIndex()) : QString();
}

TEST_F(CaseInputForm, ThePageKeysVisitEveryPageRoundAndRoundInBothDirections) {
    const QStringList pages = {"Grundangaben", "Kinder/Witw",       "Religion",
                               "Behinderung",  "Einnahmen/Werb.K.", "Ausgaben"};
    // Qt reports Shift+Tab as Key_Backtab, so the last pair is Ctrl+Shift+Tab.
    const std::pair<QKeyCombination, int> keys[] = {{Qt::CTRL | Qt::Key_PageDown, 1},
                                                    {Qt::CTRL | Qt::Key_Tab, 1},
                                                    {Qt::CTRL | Qt::Key_PageUp, -1},
                                                    {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1}};
    for (const auto& [key, step] : keys) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        reopen();
        QStringList expected;
        QStringList visited;
        // Thirteen turns go twice round the six pages and one further, which passes the change
        // from last to first and back more than once.
        for (qsizetype turn = 1; turn <= 2 * pages.size() + 1; ++turn) {
            // The remainder takes the sign of the dividend in C++, so going backwards it can be
            // negative. Adding the size corrects that: turn 1 with step -1 gives -1, then 5, which
            // is the last page.
            expected << pages[(turn * step % pages.size() + pages.size()) % pages.size()];
            press(*form, key);
            visited << page_shown(*form);
            // After a turn the focus must not remain on a control of the page just left.
            EXPECT_TRUE(form->focusWidget()->isVisible()) << focus_of(*form).toStdString();
        }
        EXPECT_EQ(visited, expected);
    }
    EXPECT_THAT(messages(), testing::IsEmpty());
}

// The whole case is entered with keys, starting with the name in the field that has the focus on
// opening. The slots checked at the end show whether each key reached the intended control.
TEST_F(CaseInputForm, ACaseIsKeyedWithoutTheMouse) {
    const QKeyCombination next_page = Qt::CTRL | Qt::Key_Tab;
    type(*form, "Müller");
    enter_until("RadioButton1");
    // The arrow key moves the choice to RadioButton2, married; without it the wife's dialog would
    // not open later.
    press(*form, Qt::Key_Down);
    enter_until("MaskEdit1");
    type(*form, "180465");

    // Chooses one child, goes on to the button that fills the months and presses it; the last Tab
    // leads to January, which is then set to 0.
    press_keys({next_page, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Tab});
    type(*form, "0");
    // Walking over the page again must not press the button that overwrites the months.
    press_keys({Qt::Key_Backtab, Qt::Key_Backtab});
    enter_until("Fedit19");

    // Chooses the religion, ticks the taxpayer's Gehbehinder box on the following page and goes on
    // to the page with the income.
    press_keys({next_page, Qt::Key_Up, next_page, Qt::Key_Return, Qt::Key_Space, next_page});
    enter_until("Edit5");
    // Return moves through the dialog and finally confirms it. Meanwhile the form's Panel2 shows
    // the hint for the dialog's field.
    will_handle("TBtnBottomDlg1", [this](QWidget& dialog) {
        type(dialog, "10000");
        press(dialog, Qt::Key_Return);
        EXPECT_EQ(text_of(*form, "Panel2"), "Veräußerungsgewinne abzüglich Freibetrag");
        press(dialog, Qt::Key_Return);
        press(dialog, Qt::Key_Return);
    });
    press(*form, Qt::Key_F2);
    enter_until("BitBtn1");
    will_answer(QMessageBox::Yes);
    press(*form, Qt::Key_Return);

    EXPECT_EQ(messages(), QStringList{"Eingabe beenden?"});
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(case_texts[T::User_name] + ' ' + case_texts[T::Alter_em], "Müller 18.04.65");
    // January keeps its 0 while February has the filled 1. Had the walk back over the page pressed
    // the button again, January would hold 1 too.
    EXPECT_EQ(stpfl[P::Jan_kinder], 0);
    EXPECT_EQ(stpfl[P::Feb_kinder], 1);
    EXPECT_EQ(stpfl[P::Religion], 1);
    EXPECT_EQ(stpfl[P::Gehbeh], 1);
    EXPECT_EQ(ehefrau[P::Gewerbe_gewinn], 10000);
}

} // namespace orv
