/*
 * Exercises the base class Dialog through two small dialogs: Sample with several kinds of field on
 * two pages, and Tall with more rows than the screen shows at once. Fields write to working
 * values, from which the live sum is worked out as the user types; the case gets them when OK is
 * pressed. The tests send keys and clicks through helpers such as enter, press and click, then
 * read the shown texts, the focus, the messages and the stored case. messages() returns what came
 * since its last call.
 */
#include "app/fields/dialog.h"

#include "app/fields/field_checks.h"
#include "platform/error.h"
#include "tests/support/case_test.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QScreen>
#include <QWheelEvent>

namespace orv {
namespace {

/// One field of every kind.
class Sample : public Dialog {
public:
    Sample() : Dialog(nullptr, "Muster", Help{1}) {
        // An empty Help means that the page has no topic of its own, so its help falls back to the
        // dialog's topic 1.
        page("Eins", Help{}, [this] {
            amount("Amount", "Betrag", P::Gewerbe_gewinn, Help{39});
            amount("Percent", "Prozent", P::Koerperbeh_prozent, Help{7}).range(0, 100);
            result("Double", "Doppelt", doubled_, Help{296});
            radio_group("Wahl", P::Religion, Help{193},
                        {{"None", "Keine", 0}, {"Ev", "Ev", 1}, {"Rk", "Rk", 2}});
            // The lambda looks the member up at each press. Handing sub_dialog over directly would
            // copy the first action and ignore one that a test sets later.
            total("Total", "Summe", P::Dienstreisen, Help{}).opens("Button", [this] { sub_dialog(); });
        });
        page("Zwei", Help{280}, [this] {
            text("Name", "Name", T::User_name, Help{2});
            date("Date", "Datum", T::Kind1_gebdat, Help{5}).check(check_datum_opt);
            number_list("Months", "Monate", P::Kirche_monate, Help{194}, numbers(0, 12));
        });
        recalculate_with([this] {
            if (refuses)
                throw Error("Die Berechnung kann diesen Fall nicht tragen");
            doubled_ = 2 * working_values()[P::Gewerbe_gewinn];
        });
        standard_buttons();
        hint_line("Hint");
    }

    // Three decimals, so that a total stored as shown, 1234.57, can be told from one stored raw.
    Action sub_dialog = [] { current_values()[P::Dienstreisen] = 1234.567; };
    /// Makes the live sum fail as a calculation does that cannot carry the amounts.
    bool refuses = false;

private:
    double doubled_ = 0;
};

/// More fields than the smallest screen has room for.
class Tall : public Dialog {
public:
    static constexpr int rows = 40;

    Tall() : Dialog(nullptr, "Lang", Help{1}) {
        for (int row = 1; row <= rows; ++row)
            amount("Edit" + QString::number(row), "Betrag " + QString::number(row), P::Gewerbe_gewinn,
                   Help{39});
        standard_buttons();
        hint_line("Hint");
    }

protected:
    /// A field other than the first, which the window would give the focus by itself.
    void opened() override {
        Dialog::opened();
        field("Edit2").focus();
    }
};

class TallDialog : public CaseTest {};

// A widget that is half scrolled away counts as out of view, since its visible region is then
// smaller than its rectangle.
bool is_in_view(const QWidget& widget) {
    return widget.visibleRegion() == QRegion(widget.rect());
}

class DialogBase : public CaseTest {
protected:
    // CaseTest has been set up and dialog built by now, so a test that first changes stored values
    // needs a second dialog, such as reopened.
    DialogBase() { open(dialog); }

    void paste(const QString& name, const QString& text) {
        enter(dialog, name, "");
        QApplication::clipboard()->setText(text);
        press(dialog, Qt::CTRL | Qt::Key_V);
    }

    Sample dialog;
    const QString range_message = "Bitte Wert im Bereich 0...100 eingeben";
};

} // namespace

// Four Returns lead through the stops and the fifth presses OK. The result field Double is passed
// over, the radio group is one stop at its chosen button, and page Zwei is not visited.
TEST_F(DialogBase, EnterWalksThroughTheFieldsWithTheirHintsAndOnlyThenPressesOk) {
    const std::pair<QString, QString> stops[] = {{"Amount", "Einkünfte aus Gewerbebetrieb"},
                                                 {"Percent", "..."},
                                                 {"Rk", "Ihre Religion ?"},
                                                 {"Total", "Keine Hilfe..."}};
    type(dialog, "21");
    for (const auto& [name, hint] : stops) {
        EXPECT_EQ(focus_of(dialog), name);
        EXPECT_EQ(text_of(dialog, "Hint"), hint);
        press(dialog, Qt::Key_Return);
    }
    EXPECT_EQ(text_of(dialog, "Double"), "42");
    EXPECT_EQ(current_values()[P::Gewerbe_gewinn], 0);
    press(dialog, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(current_values()[P::Gewerbe_gewinn], 21);
    EXPECT_EQ(dialog.objectName(), "Sample");
}

// Two Tabs lead to Rk, Up to Ev, F2 runs the total's action and Ctrl+Tab turns to page Zwei. In
// the list the typed 5 picks nothing: it stands at 12 and Up leads to 11, whereas from 5 it would
// have led to 4.
TEST_F(DialogBase, EveryKindOfFieldIsKeyedWithoutTheMouse) {
    press(dialog, Qt::Key_Tab);
    press(dialog, Qt::Key_Tab);
    press(dialog, Qt::Key_Up);
    press(dialog, Qt::Key_Tab);
    press(dialog, Qt::Key_F2);
    press(dialog, Qt::CTRL | Qt::Key_Tab);
    type(dialog, "Müller");
    press(dialog, Qt::Key_Return);
    type(dialog, "1.4.65");
    press(dialog, Qt::Key_Return);
    type(dialog, "5");
    press(dialog, Qt::Key_Up);
    press(dialog, Qt::Key_Return);
    press(dialog, Qt::Key_Return);
    EXPECT_EQ(current_values()[P::Religion], 1);
    EXPECT_EQ(current_values()[P::Dienstreisen], 1234.57) << "a total is stored as shown";
    EXPECT_EQ(case_texts[T::User_name], "Müller");
    EXPECT_EQ(case_texts[T::Kind1_gebdat], "01.04.65");
    EXPECT_EQ(current_values()[P::Kirche_monate], 11);
}

// Each way starts with the refused 101 still in the field. Help passes without a message, so only
// the OK after it complains. The Total of 0 and the Religion of 2 at the end show that neither the
// button's action nor the click on Ev took effect.
TEST_F(DialogBase, ARefusedFieldStopsEveryWayForwardWithOneMessage) {
    const std::pair<const char*, Action> ways[] = {
        {"Enter", [&] { press(dialog, Qt::Key_Return); }},
        {"Tab", [&] { press(dialog, Qt::Key_Tab); }},
        {"Ctrl+Tab", [&] { press(dialog, Qt::CTRL | Qt::Key_Tab); }},
        {"tab", [&] { turn_to(dialog, "Zwei"); }},
        {"field", [&] { click(dialog, "Amount"); }},
        {"radio button", [&] { click(dialog, "Ev"); }},
        {"F2 button", [&] { click(dialog, "Button"); }},
        {"OK", [&] { click(dialog, "OKBtn"); }},
        {"help, then OK", [&] { click(dialog, "HelpBtn"), click(dialog, "OKBtn"); }},
        {"Alt+O", [&] { press(dialog, Qt::ALT | Qt::Key_O); }},
    };
    enter(dialog, "Percent", "101");
    for (const auto& [way, go] : ways) {
        SCOPED_TRACE(way);
        go();
        EXPECT_EQ(messages(), QStringList{range_message});
        EXPECT_EQ(focus_of(dialog), "Percent");
        ASSERT_TRUE(control(dialog, "Percent").isVisible());
    }
    EXPECT_EQ(text_of(dialog, "Total"), "0");
    // Typing replaces the refused text, so that text has to be selected after the message.
    type(dialog, "100");
    click(dialog, "OKBtn");
    EXPECT_EQ(current_values()[P::Koerperbeh_prozent], 100);
    EXPECT_EQ(current_values()[P::Religion], 2);
}

TEST_F(DialogBase, AnAmountBeyondWhatTheCalculationCarriesIsRefusedWhereItIsTyped) {
    const QString bound_message = "Bitte Wert im Bereich -2000000...2000000 eingeben";
    for (const char* beyond : {"1000000000000000", "2000000.01", "-2000000.5"}) {
        SCOPED_TRACE(beyond);
        enter(dialog, "Amount", beyond);
        press(dialog, Qt::Key_Return);
        EXPECT_EQ(messages(), QStringList{bound_message});
        click(dialog, "OKBtn");
        EXPECT_EQ(messages(), QStringList{bound_message});
        EXPECT_EQ(focus_of(dialog), "Amount");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(text_of(dialog, "Double"), "") << "the live sum waits";
    }
    enter(dialog, "Amount", "2000000");
    enter(dialog, "Percent", "1000000000");
    press(dialog, Qt::Key_Return);
    EXPECT_EQ(messages(), QStringList{range_message}) << "a field's own range comes first";
    EXPECT_EQ(focus_of(dialog), "Percent");

    // A sum that is only shown may be larger, but is not shown.
    enter(dialog, "Percent", "100");
    enter(dialog, "Amount", "-1000000");
    // -1000000 doubles to the limit itself and is shown; -2000000 doubles to -4000000, which
    // leaves the field blank but holds up neither the focus nor OK.
    EXPECT_EQ(text_of(dialog, "Double"), "-2000000");
    enter(dialog, "Amount", "-2000000");
    EXPECT_EQ(text_of(dialog, "Double"), "");
    click(dialog, "Double");
    click(dialog, "OKBtn");
    EXPECT_EQ(messages(), QStringList{});
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(current_values()[P::Gewerbe_gewinn], -2000000);
}

// A refused value that is still being typed blanks the sum without a message; the message waits
// until the field is left.
TEST_F(DialogBase, ALiveSumShowsNothingOfWhatIsRefused) {
    enter(dialog, "Amount", "21");
    EXPECT_EQ(text_of(dialog, "Double"), "42");
    for (const char* refused : {"101", "-0.5", "2000000"}) {
        enter(dialog, "Percent", refused);
        EXPECT_EQ(text_of(dialog, "Double"), "") << refused;
    }
    enter(dialog, "Percent", "100");
    EXPECT_EQ(text_of(dialog, "Double"), "42");
    EXPECT_EQ(messages(), QStringList{});

    // A calculation that fails says so once, however many keys follow.
    dialog.refuses = true;
    enter(dialog, "Amount", "22");
    EXPECT_EQ(messages(), QStringList{"Die Berechnung kann diesen Fall nicht tragen"});
    EXPECT_EQ(text_of(dialog, "Double"), "");
    dialog.refuses = false;
    // The 0 is added to the 22 in the field: 2 × 220 = 440.
    type(dialog, "0");
    EXPECT_EQ(text_of(dialog, "Double"), "440");
}

TEST_F(DialogBase, ARefusedFieldHoldsUpNoWayOut) {
    const Action ways[] = {[&] { click(dialog, "CancelBtn"); }, [&] { press(dialog, Qt::Key_Escape); },
                           [&] { dialog.close(); }};
    for (const Action& leave : ways) {
        open(dialog);
        enter(dialog, "Percent", "101");
        // A window in front takes the focus from the field, and the range check must not keep the
        // dialog open because of it.
        QWidget other_program;
        open(other_program);
        leave();
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_EQ(current_values()[P::Koerperbeh_prozent], 0);
}

// Two of the four entries pass: 31.12.96, the last day of the tax year, and the empty one, which
// is stored as blanks between the points.
TEST_F(DialogBase, DatesAreCheckedAgainstTheCalendarAndTheTaxYear) {
    for (const char* typed : {"310296", "150697", "311296", ""}) {
        enter(dialog, "Date", typed);
        press(dialog, Qt::Key_Return);
    }
    EXPECT_EQ(messages(),
              QStringList({"Falsches Datum:31.02.96. Bitte ttmmjj z.B. 250487 für 20. April, 1987 eingeben",
                           "Datum muß vor 31.12.1996 liegen"}));
    click(dialog, "OKBtn");
    EXPECT_EQ(case_texts[T::Kind1_gebdat], "  .  .  ");
}

// Eight digits have to be taken in whole before the year is shortened. Cutting 18041965 to six
// digits would give 180419, which the last pair shows to be a valid date of its own, 18.04.19.
TEST_F(DialogBase, ADateKeepsItsYearWhetherTypedPastedOrStored) {
    const std::pair<const char*, const char*> dates[] = {
        {"18.04.1965", "18.04.65"}, {"18041965", "18.04.65"}, {"1.4.65", "01.04.65"}, {"180419", "18.04.19"}};
    for (const auto& [given, shown] : dates) {
        enter(dialog, "Date", given);
        press(dialog, Qt::Key_Return);
        EXPECT_EQ(text_of(dialog, "Date"), shown);
        paste("Date", given);
        press(dialog, Qt::Key_Return);
        EXPECT_EQ(text_of(dialog, "Date"), shown);
    }
    case_texts[T::Kind1_gebdat] = "7.12.1988";
    Sample reopened;
    open(reopened);
    click(reopened, "OKBtn");
    EXPECT_EQ(case_texts[T::Kind1_gebdat], "07.12.88");
}

// The event is sent straight to the list, so only the focus decides: with the focus on Date the
// list stays at 12, after Return one step up gives 11.
TEST_F(DialogBase, TheWheelTurnsOnlyTheListThatHasTheFocus) {
    const auto turn_wheel = [this] {
        QWheelEvent up({}, {}, {}, {0, QWheelEvent::DefaultDeltasPerStep}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&control(dialog, "Months"), &up);
        return text_of(dialog, "Months");
    };
    click(dialog, "Date");
    EXPECT_EQ(turn_wheel(), "12");
    press(dialog, Qt::Key_Return);
    EXPECT_EQ(turn_wheel(), "11");
}

TEST_F(DialogBase, AHeldKeyNeitherConfirmsNorCancelsButStillTypes) {
    const auto repeat = [this](Qt::Key key, const QString& text = {}) {
        QKeyEvent held(QEvent::KeyPress, key, {}, text, true);
        QApplication::sendEvent(dialog.focusWidget(), &held);
    };
    repeat(Qt::Key_7, "7");
    repeat(Qt::Key_Escape);
    control(dialog, "CancelBtn").setFocus();
    repeat(Qt::Key_Return);

    // A repeat that is known only by its time.
    for (const QEvent::Type kind : {QEvent::KeyRelease, QEvent::KeyPress}) {
        QKeyEvent half(kind, Qt::Key_Return, {});
        // Release and press carry the same time but no repeat mark. Nobody lets go and presses
        // again within one instant, so the pair counts as a held key.
        half.setTimestamp(4711);
        QApplication::sendEvent(dialog.focusWidget(), &half);
    }
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(text_of(dialog, "Amount"), "7");
}

// The dialog must be closed as soon as the key has been handled. A Qt button's own shortcut
// animates the press and clicks after a short delay, in which another key could arrive.
TEST_F(DialogBase, AltOConfirmsBeforeTheNextKeyCanArrive) {
    press(dialog, Qt::ALT | Qt::Key_O);
    EXPECT_FALSE(dialog.isVisible());
}

// Typing drops single characters that do not fit, such as the second point in 1.2.3, while a paste
// is taken whole or not at all: 1.234,56 with one separator dropped would be a different amount.
TEST_F(DialogBase, ANumberFieldTakesOnlyNumbersTypedOrPasted) {
    const std::pair<const char*, const char*> typed[] = {
        {"-1,5", "-1.5"}, {"1.2.3", "1.23"}, {"12-", "12"}, {"1e x5", "15"}};
    for (const auto& [keys, shown] : typed) {
        enter(dialog, "Amount", keys);
        EXPECT_EQ(text_of(dialog, "Amount"), shown);
    }
    press(dialog, Qt::Key_Home);
    type(dialog, "-");
    EXPECT_EQ(text_of(dialog, "Amount"), "-15");
    press(dialog, Qt::CTRL | Qt::Key_A);
    type(dialog, "--60");
    EXPECT_EQ(text_of(dialog, "Amount"), "-60") << "a loss typed over a loss is no profit";

    const std::pair<const char*, const char*> pasted[] = {
        {"1234,56", "1234.56"}, {"1.234,56", ""}, {"12 DM", ""}};
    for (const auto& [clip, shown] : pasted) {
        paste("Amount", clip);
        EXPECT_EQ(text_of(dialog, "Amount"), shown);
    }
}

// Unsuitable characters are dropped one by one, a paste with a line break is refused whole, and
// one that is too long is cut to 30 characters. A blank at the end is kept.
TEST_F(DialogBase, ATextFieldTakesOnlyWhatACaseFileCanHold) {
    enter(dialog, "Name", "Łé€ß@§");
    EXPECT_EQ(text_of(dialog, "Name"), "éß§");
    paste("Name", "zwei\nZeilen");
    EXPECT_EQ(text_of(dialog, "Name"), "");
    paste("Name", QString(35, 'x'));
    EXPECT_EQ(text_of(dialog, "Name"), QString(30, 'x'));
    // Leading blanks do not survive a case file, so they are not stored either.
    enter(dialog, "Name", "  Jürgen Groß ");
    click(dialog, "OKBtn");
    EXPECT_EQ(case_texts[T::User_name], "Jürgen Groß ");
}

// The list keeps 14.5 although it offers 0 to 12, whereas the radio group takes the whole part of
// 1.7 and chooses 1, not 2.
TEST_F(DialogBase, StoredValuesThatNoControlOffersSurviveOrFallBack) {
    current_values()[P::Kirche_monate] = 14.5;
    current_values()[P::Religion] = 1.7;
    Sample reopened;
    open(reopened);
    click(reopened, "OKBtn");
    EXPECT_EQ(current_values()[P::Kirche_monate], 14.5);
    EXPECT_EQ(current_values()[P::Religion], 1);
}

TEST_F(DialogBase, F1ExplainsTheControlAndTheHelpButtonThePage) {
    set_help_file(program_file("zvhelp.hlp"));
    const auto topic_after_f1_in = [this](const QString& name) {
        click(dialog, name);
        press(dialog, Qt::Key_F1);
        return shown_help_context();
    };
    EXPECT_EQ(topic_after_f1_in("Amount"), 39);
    EXPECT_EQ(topic_after_f1_in("Ev"), 193);
    EXPECT_EQ(topic_after_f1_in("Total"), 1) << "without a topic of its own, the dialog's";
    EXPECT_EQ(topic_after_f1_in("Name"), 2);

    click(dialog, "HelpBtn");
    EXPECT_EQ(shown_help_context(), 280);
    turn_to(dialog, "Eins");
    click(dialog, "HelpBtn");
    EXPECT_EQ(shown_help_context(), 1);
    set_help_file({});
}

// The replaced action throws from inside the click. The error has to end there as a message,
// because Qt does not support exceptions that pass through its event handling.
TEST_F(DialogBase, AnErrorEndsTheActionAndNotTheDialog) {
    dialog.sub_dialog = [] { throw Error("Kaputt"); };
    click(dialog, "Button");
    EXPECT_EQ(messages(), QStringList{"Kaputt"});
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(TallDialog, FitsTheScreenAndScrollsItsFieldsToTheFocusWithItsButtonsInView) {
    Tall dialog;
    open(dialog);
    EXPECT_TRUE(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
    EXPECT_EQ(focus_of(dialog), "Edit2");
    EXPECT_EQ(text_of(dialog, "Hint"), "Einkünfte aus Gewerbebetrieb");
    // Rows 2 to 39 need one Return each, 38 in all; following the focus to the last row scrolls
    // Edit1 out of view.
    for (int row = 2; row < Tall::rows; ++row)
        press(dialog, Qt::Key_Return);
    EXPECT_EQ(focus_of(dialog), "Edit40");
    for (const char* name : {"Edit40", "OKBtn", "CancelBtn", "HelpBtn", "Hint"})
        EXPECT_TRUE(is_in_view(control(dialog, name))) << name;
    EXPECT_FALSE(is_in_view(control(dialog, "Edit1")));
}

} // namespace orv
