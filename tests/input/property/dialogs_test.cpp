/*
 * Drives the property dialog TForm19 as a user would and compares the figures it shows with the
 * stored slots, the report and the printed form. Button1 opens the § 10e dialog TBtnBottomDlg14,
 * whose own Button1 opens the depreciation dialog TForm20; Button2 opens the allowance dialog
 * TBtnBottomDlg13. A sub-dialog runs inside the click that opens it, so its handler must be queued
 * before that click. The tests share the case through person_values, case_texts and
 * current_person, and loops call fall_init to begin each round afresh. Reading messages also
 * empties the list.
 */
#include "input/property/zvvermie.h"

#include "app/printing/zvformdr.h"
#include "app/store/library.h"
#include "input/property/zvafains.h"
#include "input/property/zvbausa.h"
#include "input/property/zveighz.h"
#include "tests/support/case_test.h"
#include "tests/support/printed_pdf.h"

namespace orv {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class Property : public CaseTest {
protected:
    /// The deduction and the allowance that the dialog shows as it opens.
    static QStringList figures_on_opening() {
        // A new dialog for each call, so the figures come from what is stored for current_person
        // at that moment.
        TForm19 dialog(nullptr);
        open(dialog);
        return {text_of(dialog, "Fedit3"), text_of(dialog, "Fedit4")};
    }

    /// The lines of the report that hold the label, with single blanks.
    static QStringList report_line(const char* label) {
        // The report is calculated anew on each call, so it reflects what is stored now and not
        // what an open dialog merely shows. If no line holds the label, the list is empty, which
        // the tests use to prove that nothing was deducted.
        steuer_berechnen();
        QStringList found = report_lines().filter(label);
        for (QString& line : found)
            line = line.simplified();
        return found;
    }

    /// OK in the property dialog closes it, and the report deducts the taxpayer's amount under § 10e.
    static void expect_report_to_deduct(TForm19& dialog, const QString& deduction) {
        click(dialog, "BitBtn1");
        // ASSERT leaves only this helper. The calling test goes on after a failure, with the
        // dialog still open.
        ASSERT_FALSE(dialog.isVisible());
        EXPECT_EQ(report_line("-Sonderausgaben 10e EstG"),
                  QStringList{"-Sonderausgaben 10e EstG " + deduction + " 0"});
    }

    /// The lines of a form page as printed after the calculation that follows the dialog.
    QStringList printed_page(const QString& button) {
        // The form is printed from calculated figures, so the dialog's values must already be
        // stored when this is called.
        kurz_berechnen();
        TBtnBottomDlg12 dialog(nullptr);
        open(dialog);
        click(dialog, button);
        const QString path = temp_path("Formular.pdf");
        // The file name has to be waiting before SpeedButton2 is clicked, because the click asks
        // for it.
        will_choose_file(path);
        click(dialog, "SpeedButton2");
        // Only the first page of the PDF is read.
        return read_pdf(path).at(0).lines();
    }

    /// The user changes fields in the next dialog and leaves by the button.
    void will_enter(const QString& window, const std::vector<std::pair<QString, QString>>& entries,
                    const QString& button) {
        // The handler runs after this method has returned, so it captures by value; references to
        // the entries or the button would dangle by then. The fields are filled in the order of
        // the list.
        will_handle(window, [=](QWidget& dialog) {
            for (const auto& [name, text] : entries)
                enter(dialog, name, text);
            click(dialog, button);
        });
    }

    void will_enter(const QString& window, const QString& name, const QString& text, const QString& button) {
        will_enter(window, {{name, text}}, button);
    }

    /// In the next § 10e dialog, the user may type the interest after moving in, then gives the purchase
    /// prices 300000 and 100000 with OK in the depreciation dialog, and leaves by the button.
    void will_enter_prices(const QString& button, const QString& interest_after = {}) {
        // Two levels are prepared here. The handler for TForm20 is queued only once the § 10e
        // dialog is open, just before the click that needs it.
        will_handle("TBtnBottomDlg14", [=, this](QWidget& deduction) {
            if (!interest_after.isEmpty())
                enter(deduction, "Fedit2", interest_after);
            // 6 % of 300000 + 100000 / 2 is 21000, which is above both limits that the tests meet,
            // 9000 and 19800. The depreciation shown therefore tells which limit was applied.
            will_enter("TForm20", {{"Edit1", "300000"}, {"Edit2", "100000"}}, "BitBtn1");
            click(deduction, "Button1");
            click(deduction, button);
        });
    }

    // The first page is the taxpayer's own home, the other two are the rentals; tests pick a page
    // by its index here.
    const QString page_titles[3] = {"Selbstgen.Wohnimmob.", "Vermietete Immob. 1", "Vermietete Immob. 2"};
    // The text contains the date, so it fits only tests that use 31.02.96.
    const QString no_date = "\"31.02.96\" ist kein gültiges Datum";
    const QString either_or =
        "Bitte entweder Daten für Sonderausgaben oder für Eigenheimzulage eingeben - beides geht nicht";
};

} // namespace

TEST_F(Property, EachRentalTakesEitherItsExpensesOrTheFlatRate) {
    const struct {
        QStringList inputs;
        QString box, flat_rate, income;
    } pages[] = {
        {{"Fedit5", "Fedit6", "Fedit8", "Fedit9", "Fedit7", "Fedit10"}, "CheckBox2", "Fedit11", "Fedit12"},
        {{"Fedit13", "Fedit14", "Fedit16", "Fedit15", "Fedit17", "Fedit18"},
         "CheckBox3",
         "Fedit19",
         "Fedit20"},
    };
    // Amounts go to the inputs by position, so both lists of inputs must name the fields in the
    // same order of meaning, even where the widget numbers then jump.
    const QStringList amounts = {"10000", "2000", "3000", "7", "500", "80"};
    TForm19 dialog(nullptr);
    open(dialog);
    for (const auto& [inputs, box, flat_rate, income] : pages) {
        EXPECT_EQ(text_of(dialog, income), "0");
        for (qsizetype row = 0; row < inputs.size(); ++row)
            enter(dialog, inputs[row], amounts[row]);
        // The last amount, 80, enters no sum itself but gives the flat rate, 80 x 42 = 3360.
        EXPECT_EQ(text_of(dialog, flat_rate), "3360");
        // 10000 - 2000 - 3000 - 7 - 500 = 4493: without the box, the flat rate is shown but not
        // deducted.
        EXPECT_EQ(text_of(dialog, income), "4493");
        click(dialog, box);
        // The flat rate takes the place of the 500 alone: 10000 - 2000 - 3000 - 7 - 3360 = 1633.
        EXPECT_EQ(text_of(dialog, income), "1633");
    }
}

TEST_F(Property, FiguresBelongToThePersonAndTheCaseFromTheMomentOfOpening) {
    person_values[taxpayer][P::Kaufp_objekt] = 200000;
    person_values[taxpayer][P::Selbstgen_haus] = 1;
    // A stored deduction that cannot be right. The dialog must show 6 % of 200000, which is 12000,
    // and not this 1.
    person_values[taxpayer][P::Absonderausg_7b_10e] = 1;
    person_values[wife][P::Anschpreis] = 300000;
    case_texts[T::Bwohnherstellungsdatum] = "01.03.96";

    current_person = wife;
    // The wife has a price for the allowance but none for the deduction, and her home has a date
    // of its own. The taxpayer's figures are the other way round, so a mix-up of persons shows in
    // both fields.
    EXPECT_EQ(figures_on_opening(), QStringList({"0", "2500"}));
    current_person = taxpayer;
    EXPECT_EQ(figures_on_opening(), QStringList({"12000", "0"}));
    fall_init();
    EXPECT_EQ(figures_on_opening(), QStringList({"0", "0"}));
}

TEST_F(Property, TheDateAndTheTwoYearsBoxReachEverySubDialogBeforeTheyAreStored) {
    TForm19 dialog(nullptr);
    open(dialog);
    // Typed into the field that has the focus on opening, the date. It is not stored until OK, yet
    // TForm20 two levels down must already work with it.
    type(dialog, "010694");
    will_handle("TBtnBottomDlg14", [this](QWidget& deduction) {
        will_handle("TForm20", [](QWidget& depreciation) {
            EXPECT_EQ(text_of(depreciation, "Fedit2"), "01.06.94");
            type(depreciation, "200000");
            // 6 % of 200000 would be 12000, but for a home bought in 1994 without the two years
            // box the limit is 9000.
            EXPECT_EQ(text_of(depreciation, "Fedit1"), "9000");
            click(depreciation, "BitBtn1");
        });
        type(deduction, "100");
        click(deduction, "Button1");
        // The 100 typed in this dialog is added to the 9000.
        EXPECT_EQ(text_of(deduction, "Fedit4"), "9100");
        click(deduction, "OKBtn");
    });
    click(dialog, "Button1");
    EXPECT_EQ(text_of(dialog, "Fedit3"), "9100");

    click(dialog, "CheckBox1");
    // The box lifts the limit from 9000 to 19800, so the full 12000 counts, plus the 100.
    EXPECT_EQ(text_of(dialog, "Fedit3"), "12100");
    enter(dialog, "MaskEdit1", "010190");
    click(dialog, "BitBtn1");
    // With the date moved to 1990, the rate is 5 %: 10000 + 100. OK has to work the deduction out
    // again for the last date and must not store the 12100 shown before. The two marks below
    // follow that date too.
    EXPECT_EQ(current_values()[P::Absonderausg_7b_10e], 10100);
    EXPECT_EQ(current_values()[P::Obj_nach_89], 1);
    EXPECT_EQ(current_values()[P::Obj_nach_90], 0);
}

TEST_F(Property, TheDeductionShownAndStoredIsTheOneThatTheReportTakes) {
    case_texts[T::Awohnherstellungsdatum] = "01.11.95";
    {
        // Only the deduction's own OK marks the home as self-used, without which nothing of it counts.
        TForm19 dialog(nullptr);
        open(dialog);
        // The allowance of 2500 and the 30000, of which 26000 count, give the 28500 below.
        will_enter("TBtnBottomDlg13", {{"Fedit1", "300000"}, {"Fedit4", "30000"}}, "OKBtn");
        click(dialog, "Button2");
        EXPECT_EQ(text_of(dialog, "Fedit4"), "28500") << "2500 DM for a home that is not new";
        // TForm20 is left with OK but the dialog around it with Cancel, so the prices yield no
        // deduction and Fedit3 stays 0. With only one subsidy in effect, OK then closes the
        // property dialog.
        will_enter_prices("CancelBtn");
        click(dialog, "Button1");
        EXPECT_EQ(text_of(dialog, "Fedit3"), "0");
        click(dialog, "BitBtn1");
        ASSERT_FALSE(dialog.isVisible());
    }
    EXPECT_EQ(messages(), QStringList{});
    EXPECT_EQ(current_values()[P::Absonderausg_7b_10e], 0);
    EXPECT_EQ(report_line("-Sonderausgaben 10e EstG"), QStringList{});
    // § 10i Abs. 1 EStG: the Vorkosten count up to 3500 + 22500 DM.
    EXPECT_EQ(report_line("-Vorkosten bei Eigenheimzulage"),
              QStringList{"-Vorkosten bei Eigenheimzulage 26000 0"});

    {
        TForm19 dialog(nullptr);
        open(dialog);
        will_enter_prices("OKBtn");
        click(dialog, "Button1");
        // § 10e EStG: 6 % of the building and half the land is 21000 DM, but a home bought from 1994 on
        // later than two years after it was built earns 9000 DM at most.
        EXPECT_EQ(text_of(dialog, "Fedit3"), "9000");
        // The allowance stored in the first block is still in force, so the new deduction makes
        // two subsidies and OK refuses.
        click(dialog, "BitBtn1");
        EXPECT_EQ(messages(), QStringList{either_or});
        // The depreciation is the one worked out from the prices, and takes no typing.
        will_handle("TBtnBottomDlg14", [](QWidget& deduction) {
            enter(deduction, "Fedit1", "400");
            enter(deduction, "Fedit3", "5000");
            EXPECT_EQ(text_of(deduction, "Fedit3"), "9000");
            EXPECT_EQ(text_of(deduction, "Fedit4"), "9400");
            click(deduction, "OKBtn");
        });
        click(dialog, "Button1");
        EXPECT_EQ(text_of(dialog, "Fedit3"), "9400");
        // Setting both amounts to 0 removes the allowance, which leaves one subsidy and lets OK
        // through.
        will_enter("TBtnBottomDlg13", {{"Fedit1", "0"}, {"Fedit4", "0"}}, "OKBtn");
        click(dialog, "Button2");
        click(dialog, "BitBtn1");
        ASSERT_FALSE(dialog.isVisible());
    }
    EXPECT_EQ(messages(), QStringList{});
    EXPECT_EQ(current_values()[P::Absonderausg_7b_10e], 9400);
    EXPECT_EQ(report_line("-Sonderausgaben 10e EstG"), QStringList{"-Sonderausgaben 10e EstG 9400 0"});
    EXPECT_EQ(report_line("-Vorkosten bei Eigenheimzulage"), QStringList{});
}

TEST_F(Property, AbbruchInASubDialogLeavesNoTrace) {
    current_values()[P::Anschpreis] = 300000;
    // This stored figure must not surface: without a purchase price the dialog shows 0.
    current_values()[P::Absonderausg_7b_10e] = 777;
    case_texts[T::Awohnherstellungsdatum] = "01.03.96";
    TForm19 dialog(nullptr);
    open(dialog);

    will_handle("TBtnBottomDlg14", [this](QWidget& deduction) {
        type(deduction, "4000");
        will_enter("TForm20", "Edit1", "200000", "BitBtn2");
        click(deduction, "Button1");
        click(deduction, "CancelBtn");
    });
    click(dialog, "Fedit5");
    // F2 opens the § 10e dialog in place of Button1, here from Fedit5, a field of the first
    // rental.
    press(dialog, Qt::Key_F2);
    will_enter("TBtnBottomDlg13", "Fedit4", "900", "CancelBtn");
    click(dialog, "Button2");
    EXPECT_EQ(text_of(dialog, "Fedit3"), "0");
    EXPECT_EQ(text_of(dialog, "Fedit4"), "2500");

    // The box makes the dialog work its figures out again after the cancelled entries. The
    // allowance doubles from 2500 to 5000, and the deduction is still 0.
    click(dialog, "CheckBox1");
    EXPECT_EQ(text_of(dialog, "Fedit3"), "0");
    EXPECT_EQ(text_of(dialog, "Fedit4"), "5000");
}

TEST_F(Property, AbbruchLeavesTheCaseAsItWasAndTakesBackWhatTheSubDialogsStored) {
    const std::pair<const char*, std::function<void(TForm19&)>> ways_out[] = {
        {"Abbruch", [](TForm19& dialog) { click(dialog, "BitBtn5"); }},
        {"Esc", [](TForm19& dialog) { press(dialog, Qt::Key_Escape); }},
        {"close box", [](TForm19& dialog) { dialog.close(); }},
    };
    for (const auto& [way, leave] : ways_out) {
        SCOPED_TRACE(way);
        fall_init();
        current_values()[P::Sonst_mieteinnahmen] = 500;
        // These must be copies, taken after the 500 is set and before the dialog opens, since the
        // sub-dialogs write to the shared values while the property dialog is still open.
        const std::array<PersonValues, 2> opened_with = person_values;
        const SlotArray<T, QString> texts = case_texts;
        TForm19 dialog(nullptr);
        open(dialog);
        EXPECT_EQ(text_of(dialog, "MaskEdit1"), "21.04.93");
        type(dialog, "010396");
        will_enter_prices("OKBtn");
        click(dialog, "Button1");
        // § 10e Abs. 1 EStG: (300000 + 100000 / 2) x 6 % = 21000, at most 9000 for a home bought from
        // 1994 on that was not new.
        EXPECT_EQ(text_of(dialog, "Fedit3"), "9000");
        // Overwrites the 500 stored before, so an input that survived the cancelling would show in
        // the comparison below.
        enter(dialog, "Fedit5", "700");
        leave(dialog);
        ASSERT_FALSE(dialog.isVisible());
        EXPECT_EQ(messages(), QStringList{});
        EXPECT_EQ(person_values, opened_with);
        EXPECT_EQ(case_texts, texts);
        EXPECT_EQ(report_line("10e"), QStringList{});
    }
}

// § 10e Abs. 1 EStG caps a used home bought from 1.1.1994 on at 6 % of 150000; Abs. 6a EStG adds up to
// 12000 DM of interest after moving in for a home bought after 30.9.1991 and before 1.1.1995.
TEST_F(Property, TheLawChangesOnTheSameDaysInTheDialogAsInTheReport) {
    // The days lie in pairs on both sides of a change: 31.12.93 and 01.01.94 for the limit on the
    // depreciation, 31.12.94 and 01.01.95 for the interest.
    const struct {
        const char* date;
        const char* deduction;
    } days[] = {
        {"311293", "31800"}, // 19800 + 12000
        {"010194", "21000"}, // 9000 + 12000
        {"311294", "21000"},
        {"010195", "9000"},
    };
    for (const auto& [date, deduction] : days) {
        SCOPED_TRACE(date);
        fall_init();
        TForm19 dialog(nullptr);
        open(dialog);
        type(dialog, date);
        // 15000 is more than the 12000 that can count, so the limit on the interest is tested as
        // well.
        will_enter_prices("OKBtn", "15000");
        click(dialog, "Button1");
        EXPECT_EQ(text_of(dialog, "Fedit3"), deduction);
        expect_report_to_deduct(dialog, deduction);
    }
}

// The § 10e dialog starts from the date shown, before the property dialog's OK stores it: a home bought
// from 1994 on later than two years after it was built earns 9000 DM at most, and interest after moving
// in counts up to 12000 DM only for a home bought before 1995.
TEST_F(Property, TheDeductionDialogShowsTheFiguresOfTheDateShownAsTheReportTakesThem) {
    const struct {
        const char* stored;
        const char* shown;
        bool two_years;
        const char* depreciation;
        const char* deduction;
    } cases[] = {
        {"311293", "010194", false, "9000", "21000"}, {"311293", "311294", false, "9000", "21000"},
        {"311293", "010195", false, "9000", "9000"},  {"010194", "311293", false, "19800", "31800"},
        {"010194", "010194", true, "19800", "31800"}, // 6 % of 350000, at most 19800
    };
    for (const auto& [stored, shown, two_years, depreciation, deduction] : cases) {
        SCOPED_TRACE(std::string(stored) + " " + shown);
        fall_init();
        {
            // The first dialog stores a complete case under the old date. The second one then
            // starts from those values and has only the date or the box changed.
            TForm19 dialog(nullptr);
            open(dialog);
            type(dialog, stored);
            will_enter_prices("OKBtn", "15000");
            click(dialog, "Button1");
            click(dialog, "BitBtn1");
            ASSERT_FALSE(dialog.isVisible());
        }
        TForm19 dialog(nullptr);
        open(dialog);
        enter(dialog, "MaskEdit1", shown);
        // The first dialog never touched the box, so one click turns it on.
        if (two_years)
            click(dialog, "CheckBox1");
        const auto shows_the_figures = [=](const QWidget& deduction_dialog) {
            EXPECT_EQ(text_of(deduction_dialog, "Fedit3"), depreciation);
            EXPECT_EQ(text_of(deduction_dialog, "Fedit4"), deduction);
        };
        will_handle("TBtnBottomDlg14", [=, this](QWidget& deduction_dialog) {
            shows_the_figures(deduction_dialog);
            // Opening TForm20 and cancelling it must leave the figures as they were, although an
            // input was changed there.
            will_enter("TForm20", "Edit4", "1", "BitBtn2");
            click(deduction_dialog, "Button1");
            shows_the_figures(deduction_dialog);
            click(deduction_dialog, "OKBtn");
        });
        click(dialog, "Button1");
        // Checked while the property dialog is still open: the sub-dialog's OK has already stored
        // figures that belong to the date shown, not to the stored one.
        EXPECT_EQ(current_values()[P::Afa_insg], QString(depreciation).toDouble());
        EXPECT_EQ(current_values()[P::Absonderausg_7b_10e], QString(deduction).toDouble());
        EXPECT_EQ(text_of(dialog, "Fedit3"), deduction);
        expect_report_to_deduct(dialog, deduction);
    }
}

// Before 1987 the rental value of the own use lessens the deduction; interest after moving in or the rental
// value mark the home as self-used, so the report takes what the dialog shows.
TEST_F(Property, TheDeductionOfAHomeBoughtBefore1987IsTheOneThatTheReportTakes) {
    const struct {
        const char* interest_before;
        // 5000 of interest after moving in less the rental value of 3000 gives 2000, and the 100
        // from before moving in is added. The first case shows that the interest before may be 0
        // and the report still takes the deduction.
        const char* deduction;
    } cases[] = {{"0", "2000"}, {"100", "2100"}};
    for (const auto& [interest_before, deduction] : cases) {
        SCOPED_TRACE(interest_before);
        fall_init();
        TForm19 dialog(nullptr);
        open(dialog);
        enter(dialog, "MaskEdit1", "010185");
        will_handle("TBtnBottomDlg14", [=](QWidget& deduction_dialog) {
            enter(deduction_dialog, "Fedit1", interest_before);
            enter(deduction_dialog, "Fedit2", "5000");
            enter(deduction_dialog, "Fedit5", "3000");
            EXPECT_EQ(text_of(deduction_dialog, "Fedit4"), deduction);
            click(deduction_dialog, "OKBtn");
        });
        click(dialog, "Button1");
        EXPECT_EQ(text_of(dialog, "Fedit3"), deduction);
        expect_report_to_deduct(dialog, deduction);
    }
}

// § 7b Abs. 1 EStG: past its eight years, a home bought before 1987 writes off 2.5 % of the rest, here of
// 300000 DM and half of 100000 DM; the interest before and after moving in counts in full.
TEST_F(Property, AHomeBoughtBefore1987WritesOffInTheReportAndOnTheFormWhatTheDialogsShow) {
    TForm19 dialog(nullptr);
    open(dialog);
    enter(dialog, "MaskEdit1", "010185");
    will_handle("TBtnBottomDlg14", [this](QWidget& deduction) {
        enter(deduction, "Fedit1", "700");
        enter(deduction, "Fedit2", "15000");
        will_handle("TForm20", [](QWidget& depreciation) {
            enter(depreciation, "Edit1", "300000");
            enter(depreciation, "Edit2", "100000");
            // 2.5 % of 300000 + 100000 / 2 = 350000 is 8750.
            EXPECT_EQ(text_of(depreciation, "Fedit1"), "8750");
            click(depreciation, "BitBtn1");
        });
        click(deduction, "Button1");
        EXPECT_EQ(text_of(deduction, "Fedit3"), "8750");
        // 8750 + 700 + 15000 = 24450; the 12000 limit on the interest for later homes does not
        // apply here.
        EXPECT_EQ(text_of(deduction, "Fedit4"), "24450");
        click(deduction, "OKBtn");
    });
    click(dialog, "Button1");
    EXPECT_EQ(text_of(dialog, "Fedit3"), "24450");
    // This also closes the dialog with OK, so it must come before the form is printed from the
    // stored values.
    expect_report_to_deduct(dialog, "24450");
    // The depreciation, and what counts as special expenses.
    EXPECT_THAT(printed_page("RadioButton15"), IsSupersetOf({"8750 0", "24450 0"}));
}

// § 10i Abs. 1 EStG: the flat 3500 DM and the repairs before moving in, up to 22500 DM, entered as one sum.
TEST_F(Property, TheVorkostenShownAreTheOnesThatTheReportAndTheFormTake) {
    TForm19 dialog(nullptr);
    open(dialog);
    type(dialog, "010396");
    click(dialog, "CheckBox1");
    // 25000 is below the 26000 that can count, so it stays whole. No price is entered, so no
    // allowance is added to it.
    will_enter("TBtnBottomDlg13", "Fedit4", "25000", "OKBtn");
    click(dialog, "Button2");
    EXPECT_EQ(text_of(dialog, "Fedit4"), "25000");
    click(dialog, "BitBtn1");
    ASSERT_FALSE(dialog.isVisible());
    EXPECT_EQ(report_line("-Vorkosten bei Eigenheimzulage"),
              QStringList{"-Vorkosten bei Eigenheimzulage 25000 0"});
    EXPECT_THAT(printed_page("RadioButton16"), Contains("25000 0"));
}

TEST_F(Property, BothSubsidiesAtOnceRefuseEveryWayOut) {
    // Each person has a date slot of their own, so the pair must match; with the wrong slot the
    // dialog would not see the date of 1996.
    for (const auto& [person, date] :
         {std::pair{taxpayer, T::Awohnherstellungsdatum}, std::pair{wife, T::Bwohnherstellungsdatum}}) {
        SCOPED_TRACE(person);
        fall_init();
        current_person = person;
        case_texts[date] = "01.03.96";
        current_values()[P::S_schuldzinsen_vor_selbstn] = 1000;
        // Together with the interest above, this mark gives the case a § 10e deduction from the
        // start; the allowance dialog then adds the second subsidy.
        current_values()[P::Selbstgen_haus] = 1;
        TForm19 dialog(nullptr);
        open(dialog);
        will_enter("TBtnBottomDlg13", "Fedit1", "300000", "OKBtn");
        click(dialog, "Button2");

        for (const QString& title : page_titles) {
            turn_to(dialog, title);
            click(dialog, "BitBtn1");
            click(dialog, "BitBtn5");
            press(dialog, Qt::Key_Escape);
            dialog.close();
            // One message for each of the four ways out: OK, Abbruch, Esc and the close box.
            EXPECT_EQ(messages(), QStringList(4, either_or));
            ASSERT_TRUE(dialog.isVisible());
        }
        // A date that has not been accepted yet changes none of the figures shown.
        enter(dialog, "MaskEdit1", "01019");
        dialog.close();
        enter(dialog, "MaskEdit1", "010395");
        click(dialog, "BitBtn5");
        EXPECT_EQ(messages(), QStringList(2, either_or));
        ASSERT_TRUE(dialog.isVisible());

        // OK accepts the typed date before it judges. For 01.03.95 the two subsidies no longer
        // collide, so it closes, whereas Abbruch just refused by the figures of the old date.
        click(dialog, "BitBtn1");
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(case_texts[date], "01.03.95");
    }
}

TEST_F(Property, BothSubsidiesAreJudgedAsTheCalculationTakesThemThroughToTheReport) {
    const auto report_has = [](const char* label) {
        steuer_berechnen();
        return !report_lines().filter(label).empty();
    };
    // Either way out leaves one subsidy: the prices cleared, or the allowance data removed.
    const std::pair<QString, std::vector<std::pair<QString, QString>>> ways_out[] = {
        {"TForm20", {{"Edit1", "0"}, {"Edit2", "0"}}},
        {"TBtnBottomDlg13", {{"Fedit1", "0"}, {"Fedit6", "0"}, {"Fedit4", "0"}}},
    };
    for (const auto& [sub_dialog, cleared] : ways_out) {
        fall_init();
        // The allowance is claimed for two children below, and the dialog refuses more than the
        // case has.
        person_values[taxpayer][P::Kinder] = 2;
        TForm19 dialog(nullptr);
        open(dialog);
        type(dialog, "010396");
        click(dialog, "CheckBox1");
        will_enter_prices("OKBtn");
        click(dialog, "Button1");
        // § 10e EStG: 6 % of the building and half the land, 19800 DM at most.
        EXPECT_EQ(text_of(dialog, "Fedit3"), "19800");
        // § 9 EigZulG: 5000 DM and 1500 DM a child; the Vorkosten count up to 26000 DM here.
        will_enter("TBtnBottomDlg13", {{"Fedit1", "300000"}, {"Fedit6", "2"}, {"Fedit4", "30000"}}, "OKBtn");
        click(dialog, "Button2");
        // 5000 + 2 x 1500 + 26000 = 34000.
        EXPECT_EQ(text_of(dialog, "Fedit4"), "34000");
        click(dialog, "BitBtn1");

        // Only clearing the prices clears the depreciation.
        will_enter("TBtnBottomDlg14", {{"Fedit1", "0"}, {"Fedit3", "0"}}, "OKBtn");
        click(dialog, "Button1");
        EXPECT_EQ(text_of(dialog, "Fedit3"), "19800");
        click(dialog, "BitBtn1");
        // One message from the OK before the deduction dialog was opened again, one from the OK
        // after it.
        EXPECT_EQ(messages(), QStringList(2, either_or));
        ASSERT_TRUE(dialog.isVisible());

        // TForm20 is reached only through the § 10e dialog, so this way needs a handler inside a
        // handler, and both dialogs must be left with OK for the cleared prices to count.
        if (sub_dialog == "TForm20") {
            will_handle("TBtnBottomDlg14", [&](QWidget& deduction) {
                will_enter(sub_dialog, cleared, "BitBtn1");
                click(deduction, "Button1");
                click(deduction, "OKBtn");
            });
            click(dialog, "Button1");
        } else {
            will_enter(sub_dialog, cleared, "OKBtn");
            click(dialog, "Button2");
        }
        click(dialog, "BitBtn1");
        ASSERT_FALSE(dialog.isVisible()) << sub_dialog.toStdString();
        EXPECT_EQ(messages(), QStringList{});
        // The two answers must differ: exactly one of the two lines stands in the report,
        // whichever subsidy was cleared.
        EXPECT_NE(report_has("-Sonderausgaben 10e EstG"), report_has("-Vorkosten bei Eigenheimzulage"))
            << sub_dialog.toStdString();
    }
}

TEST_F(Property, AbbruchWithNothingChangedClosesEvenForACaseThatHoldsBoth) {
    case_texts[T::Awohnherstellungsdatum] = "01.03.96";
    PersonValues& values = current_values();
    // Both subsidies are stored directly, past the dialogs. Abbruch may then close, since the user
    // has entered nothing; the rule applies again after the first input.
    values[P::Kaufp_objekt] = 300000;
    values[P::Anschpreis] = 300000;
    values[P::Selbstgen_haus] = 1;
    const std::array<PersonValues, 2> stored = person_values;

    TForm19 dialog(nullptr);
    open(dialog);
    EXPECT_EQ(text_of(dialog, "Fedit3"), "9000");
    EXPECT_EQ(text_of(dialog, "Fedit4"), "2500");
    for (const QString& title : page_titles) {
        turn_to(dialog, title);
        click(dialog, "BitBtn5");
        EXPECT_FALSE(dialog.isVisible()) << title.toStdString();
        open(dialog);
        dialog.close();
        EXPECT_FALSE(dialog.isVisible()) << title.toStdString();
        // The dialog is opened again at the end of each round, so it is also open for the steps
        // after the loop.
        open(dialog);
    }
    EXPECT_EQ(messages(), QStringList{});
    EXPECT_EQ(person_values, stored);

    // What is typed here still obeys the rule.
    turn_to(dialog, page_titles[1]);
    enter(dialog, "Fedit5", "1");
    click(dialog, "BitBtn5");
    dialog.close();
    EXPECT_EQ(messages(), QStringList(2, either_or));
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(Property, AnInvalidDateKeepsTheDialogAndItsInputOnEveryPage) {
    case_texts[T::Awohnherstellungsdatum] = "31.02.96";
    const QString faulty = "Datum fehlerhaft:31.02.96";
    TForm19 dialog(nullptr);
    open(dialog);
    EXPECT_EQ(messages(), QStringList{no_date});
    click(dialog, "Fedit5");
    type(dialog, "7");
    // Leaving the date field gives this message, but the 7 is still accepted in Fedit5.
    EXPECT_EQ(messages(), QStringList{faulty});

    for (const QString& title : {page_titles[1], page_titles[2]}) {
        turn_to(dialog, title);
        click(dialog, "BitBtn1");
        EXPECT_EQ(messages(), QStringList({faulty, no_date}));
        ASSERT_TRUE(dialog.isVisible());
    }
    enter(dialog, "MaskEdit1", "010197");
    click(dialog, "BitBtn1");
    EXPECT_EQ(messages(), QStringList{"Datum muß vor 31.12.1996 liegen"});
    // The 7 is in the field but not in the case, as no OK has gone through yet.
    EXPECT_EQ(current_values()[P::Sonst_mieteinnahmen], 0);

    // No field is named: the refused OK has put the focus back on the date. The 7 typed at the
    // start is then stored along with it.
    type(dialog, "280296");
    click(dialog, "BitBtn1");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(current_values()[P::Sonst_mieteinnahmen], 7);
}

TEST_F(Property, AnyOfTheHomesOwnCostsOrItsRentalValueMarkItAsSelfUsed) {
    // In the fourth row the price alone, fully used as a home, yields a depreciation that sets the
    // mark. The fifth has nothing that could set it, and the last shows that a mark once set is
    // not taken away.
    const struct {
        const char* field;
        const char* input;
        double price, before, after;
    } cases[] = {{"Fedit1", "100", 0, 0, 1},    {"Fedit2", "100", 0, 0, 1}, {"Fedit5", "100", 0, 0, 1},
                 {"Fedit1", "0", 100000, 0, 1}, {"Fedit1", "0", 0, 0, 0},   {"Fedit1", "0", 0, 1, 1}};
    for (const auto& [field, input, price, before, after] : cases) {
        SCOPED_TRACE(std::string(field) + " " + input + ", price " + std::to_string(price));
        fall_init();
        current_values()[P::Selbstgen_haus] = before;
        current_values()[P::Kaufp_objekt] = price;
        current_values()[P::Afa_wohnzw_prozent] = 100;
        will_enter("TBtnBottomDlg14", field, input, "OKBtn");
        // Runs the § 10e dialog without the property dialog around it, so the purchase date is
        // handed over directly. The call returns only when the dialog is closed, hence the handler
        // is queued first.
        run_dialog<TBtnBottomDlg14>(nullptr, HomePurchase{"01.01.85"});
        EXPECT_EQ(current_values()[P::Selbstgen_haus], after);
    }
}

TEST_F(Property, TheAllowanceIsForNoMoreChildrenThanTheCaseHas) {
    person_values[taxpayer][P::Kinder] = 1;
    person_values[wife][P::Kinder] = 1;
    TBtnBottomDlg13 dialog(nullptr, {"01.03.96"});
    open(dialog);
    enter(dialog, "Fedit6", "2");
    enter(dialog, "Fedit1", "300000");
    click(dialog, "OKBtn");
    // One child for each person counts as 1.5 for the case, so 2 is refused, and the price entered
    // with it is not stored either.
    EXPECT_EQ(messages(), QStringList{"Sie gaben an, Sie hätten 1.5 Kinder!"});
    EXPECT_EQ(current_values()[P::Anschpreis], 0);

    // The refusal leaves the focus in the field for the children. 1.5 x 1500 gives the 2250 below.
    type(dialog, "1.5");
    click(dialog, "OKBtn");
    EXPECT_EQ(current_values()[P::Ezulage], 2500);
    EXPECT_EQ(current_values()[P::Kizulage], 2250);
}

TEST_F(Property, DepreciationIsStoredOnlyWhenItIsPlausible) {
    const QString question = "Wirklich schon 4 Jahre Afa abgezogen? Kaufdatum=";
    const struct {
        QString date, percent;
        std::optional<QMessageBox::StandardButton> answer;
        QStringList boxes;
        bool stored;
    } cases[] = {
        {"31.12.92", "100", {}, {}, true},
        {"01.01.93", "100", QMessageBox::No, {question + "01.01.93"}, false},
        {"31.12.96", "100", QMessageBox::Yes, {question + "31.12.96"}, true},
        {"01.01.93", "101", {}, {"Prozent muß 0..100 sein!"}, false},
        {"31.02.96", "100", {}, {no_date}, false},
    };
    for (const auto& [date, percent, answer, boxes, stored] : cases) {
        SCOPED_TRACE(date.toStdString());
        fall_init();
        TForm20 dialog(nullptr, {date});
        open(dialog);
        type(dialog, "100000");
        click(dialog, "CheckBox1");
        enter(dialog, "Edit3", percent);
        // The answer must be waiting before the click, as the question appears inside it.
        if (answer)
            will_answer(*answer);
        click(dialog, "BitBtn1");
        EXPECT_EQ(messages(), boxes);
        EXPECT_EQ(dialog.isVisible(), !stored);
        // With CheckBox1 clicked the rate is 5 %, so 100000 gives 5000.
        EXPECT_EQ(current_values()[P::Afa_insg], stored ? 5000 : 0);
    }
}

} // namespace orv
