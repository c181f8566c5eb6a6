/*
 * Runs the case-input form, which takes the personal data and opens the dialogs for income and
 * deductions. Entries pass from the fields through working values, where they are checked, into
 * person_values, and calculations start from what is stored there. Gates on the page changes
 * therefore settle the months of the children and store the personal data before a totals page
 * appears. The totals come from the table in f2_rows(); after each dialog they are reloaded, the
 * wife's from copies that are zero while the case is single. Closing with "Alles richtig" or
 * discarding is reported in eingabe_ergebnis.
 */
#include "input/form/unit3.h"

#include "app/fields/field_checks.h"
#include "app/store/library.h"
#include "input/deductions/zvausbil.h"
#include "platform/messages.h"

#include <QScopedValueRollback>

#include <cmath>

namespace orv {
namespace {

/// The form is higher than every input dialog, so that its hint line shows below them.
constexpr QSize pages_size(760, 556);

// Positions in the order of the page() calls, the first for the outer pages and the second for the
// personal ones. The gates compare against them, so they must change when pages are moved.
constexpr int grundangaben_index = 0;
constexpr int kinder_index = 1;

constexpr int most_children = 12;
constexpr int count_width = 4;
constexpr int total_width = 16;

// Codes as they are kept in the slots: the first two in Familienstand, the third in Steuerklasse,
// the fourth in Bundesland_bayern. That verheiratet and steuerklasse_2 are both 2 has no meaning.
constexpr int ledig = 1;
constexpr int verheiratet = 2;
constexpr int steuerklasse_2 = 2;
constexpr int other_state = 0;
constexpr double blind_or_helpless = 300;

/// The church tax of the states that the list names, and of every other.
constexpr double kirchensteuer_listed_states = 8;
constexpr double kirchensteuer_other_states = 9;

// Both refer to the stored case, not to copies. The wife's values also carry entries that are not
// hers, such as the federal state and the children with half an allowance, so they matter for a
// single person too.
PersonValues& stpfl = person_values[taxpayer];
PersonValues& ehefrau = person_values[wife];

bool is_whole(double number) {
    return number == std::trunc(number);
}

// Doubling turns halves into whole numbers: 1.5 gives 3 and passes, 1.25 gives 2.5 and fails. It
// shows no message, so month_changed can use it as well.
bool check_kindzahl(const Field& month) {
    return is_whole(2 * month.value());
}

bool check_month(Field& month) {
    return check_kindzahl(month) || refuse(month, "Kinderzahl ganz oder halb erlaubt, z.B. 1 oder 1.5");
}

// 300 lies outside the range from 0 to 100, so it has to be let through before check_bereich sees
// it.
bool check_disability(Field& degree) {
    return degree.value() == blind_or_helpless || check_bereich(degree, 0, 100);
}

bool check_carers(Field& carers) {
    return carers.value() <= std::trunc(carers.value()) ||
           refuse(carers, "Bitte nur ganze Zahlen:0,1,2,... eingeben");
}

// The code is both the stored value and the offset of the button name: 5 as the first button gives
// RadioButton5 to RadioButton7, 8 gives RadioButton8 to RadioButton10.
std::vector<Option> religions(int first_button) {
    const auto name = [first_button](int code) {
        return "RadioButton" + QString::number(first_button + code);
    };
    return {{name(0), "Keine/Vd.", 0}, {name(1), "Evangelisch", 1}, {name(2), "Römisch-Katholisch", 2}};
}

} // namespace

TForm3::TForm3(QWidget* opener) : Dialog(opener, "Eingabe, Alles richtig, falls alles eingegeben", Help{1}) {
    line_up_pages();
    page("Grundangaben", Help{}, [this] { personal_pages(); });
    page("Einnahmen/Werb.K.", Help{}, [this] { einnahmen_page(); });
    // The gate leaves the way back to the personal data open without any check. Each of the two
    // totals pages has to pass may_show_totals first.
    page("Ausgaben", Help{}, [this] {
        totals_table(FormPage::ausgaben, "Stpfl/Em.");
    }).set_gate([this](int index) { return index == grundangaben_index || may_show_totals(); });
    body()->setMinimumSize(pages_size);

    calculator_button("SpeedButton1");
    ok_button("BitBtn1", "Alles &richtig");
    cancel_button("BitBtn3");
    help_button("BitBtn4", Help{280});
    hint_line("Panel2");
}

void TForm3::personal_pages() {
    spread_rows();
    page("Grundangaben", Help{}, [this] { grundangaben_page(); });
    page("Kinder/Witw", Help{}, [this] { kinder_page(); });
    page("Religion", Help{}, [this] { religion_page(); });
    // The page with the children is exempt from the question about the months, because that is
    // where they are entered. The way to any other personal page asks it if need be.
    page("Behinderung", Help{}, [this] { behinderung_page(); }).set_gate([this](int index) {
        return index == kinder_index || check_kinder_uebertragen();
    });
}

void TForm3::grundangaben_page() {
    group("Steuerfall", [this] {
        short_text("Sedit1", "Name", T::User_name, Help{2});
        short_text("Sedit2", "Steuernummer", T::Steuernummer, Help{10});
    });
    side_by_side({[this] {
                      familienstand_ = &radio_group(
                          "Familienstand", stpfl[P::Familienstand], Help{3},
                          {{"RadioButton1", "Ledig", ledig}, {"RadioButton2", "Verheiratet", verheiratet}});
                      familienstand_->on_change([this] {
                          // The copies are renewed before the fields reload. The other way round,
                          // the wife's column would show the amounts of the previous marital
                          // status.
                          show_wifes_totals(is_married());
                          for (Field* shown : totals_)
                              shown->reload();
                      });
                  },
                  [this] {
                      radio_group("Falls ledig, Steuerklasse", stpfl[P::Steuerklasse], Help{4},
                                  {{"RadioButton3", "Steuerklasse 2", steuerklasse_2},
                                   {"RadioButton4", "Eine andere als 2", 0}});
                  }});
    group("Geburtsdaten", [this] {
        const auto birth_date = [this](Field& entered) { return check_birth_date(entered); };
        date("MaskEdit1", " GeburtsD. Stpfl/Em (TTMMJJ)", T::Alter_em, Help{5}).check(birth_date);
        date("MaskEdit2", beside("Geburtsdatum Ef. (TTMMJJ)"), T::Alter_ef, Help{5}).check(birth_date);
    });
    group("Weitere Angaben", [this] { dialog_rows(FormPage::grundangaben); });
}

void TForm3::kinder_page() {
    group("Kinderfreibetrag (Anzahl Kinder)", [this] {
        number_list("ComboBox5", "Voll:", stpfl[P::Kinder], Help{11}, numbers(0, most_children));
        // This slot of the wife does not count her children but those with half an allowance.
        // Hence copy_child_count halves it, while child_count takes it in full.
        number_list("ComboBox6", beside("Halb:"), ehefrau[P::Kinder], Help{12}, numbers(0, most_children));
    });
    group("Anzahl der Kinder mit Kindergeldanspruch Monateweise:", [this] {
        push_button("BitBtn2", "Anz. Kinder übernehmen", Help{294}, [this] { copy_child_count(); });
        block([this] { month_fields(); });
        block([this] {
            PersonResults& results = person_results[taxpayer];
            amount("Fedit19", "Erh. Kindergeld:", stpfl[P::Erh_kinderg], Help{295}).typed_only();
            result("Fedit20", beside("Kindergeld:"), results[S::Kindergeld_jahr], Help{296});
            result("Fedit21", beside("Kinderfreibetrag:"), results[S::Kinderfreibetrag], Help{296});
        });
    });
    side_by_side({[this] { group("Weitere Angaben", [this] { dialog_rows(FormPage::kinder); }); },
                  [this] {
                      group("Witwensplitting", [this] {
                          remark("Kann noch für das Kalenderjahr nach dem Todesjahr\nangewendet werden:");
                          check_box("CheckBox1", "Falls ja, bitte anklicken", stpfl[P::Witwensplitting],
                                    Help{14});
                      });
                  }});
}

// Makes the fields from Fedit7 for January to Fedit18 for December; Fedit19 is already the child
// benefit received. The slots are counted on from Jan_kinder, so the months must stay next to each
// other and in order in P.
void TForm3::month_fields() {
    constexpr int first_name = 7;
    column_heads(numbers(1, months_per_year), "Mon.:");
    for (int month = 0; month < months_per_year; ++month) {
        Field& children =
            amount("Fedit" + QString::number(first_name + month), month == 0 ? "Kinder:" : beside(),
                   stpfl[slot_after(P::Jan_kinder, month)], Help{294});
        children.width(count_width).typed_only().check(check_month);
        // The action refers to the field itself and not to the loop's variable, so it remains
        // usable after this pass.
        children.on_change([this, &children] { month_changed(children); });
        months_.push_back(&children);
    }
}

void TForm3::religion_page() {
    side_by_side({[this] { radio_group("Religion Stpfl/Em", stpfl[P::Religion], Help{193}, religions(5)); },
                  [this] { radio_group("Religion/Ef", ehefrau[P::Religion], Help{193}, religions(8)); }});
    group("Falls Sie im Steuerjahr aus der Kirche ausgetreten sind:", [this] {
        remark("Anzahl der Monate, wo Sie der Kirche angehörten:");
        month_list("ComboBox2", "Anzahl Monate Stpfl/Em.", stpfl[P::Kirche_monate], Help{194});
        month_list("ComboBox3", "Anzahl Monate Ef.", ehefrau[P::Kirche_monate], Help{194});
    });
    group("Kirchensteuersatz", [this] {
        // The state applies to the whole case but is kept in the wife's values, whatever the
        // marital status. store_if_plausible reads it there to choose the church tax rate.
        code_list("ComboBox1", "Ihr Bundesland", ehefrau[P::Bundesland_bayern], Help{197},
                  {"Ein Anderes", "Bayern", "Baden-Württ.", "Bremen", "Hamburg"}, other_state);
    });
}

void TForm3::behinderung_page() {
    const auto row = [this](const char* who, const char* degree_name, double& degree, const char* box_name,
                            double& walking) {
        amount(degree_name, who, degree, Help{170}).width(count_width).check(check_disability);
        check_box(box_name, beside("Gehbehindert"), walking, Help{171});
    };
    group("Behinderung", [&] {
        remark("Bitte den Grad der Behinderung  und  ob gehbehindert\n"
               "eingeben. Blinde und ständig Hilflose bitte 300 eingeben.");
        row("Ehemann", "Fedit1", stpfl[P::Koerperbeh_prozent], "Gehbehinder", stpfl[P::Gehbeh]);
        row("Ehefrau", "Fedit2", ehefrau[P::Koerperbeh_prozent], "CheckBox4", ehefrau[P::Gehbeh]);
        row("Kind 1.", "Fedit3", stpfl[P::Korpbeh_1kind], "CheckBox5", stpfl[P::Kind1_gehbeh]);
        row("Kind 2.", "Fedit4", stpfl[P::Korpbeh_2kind], "CheckBox6", stpfl[P::Kind2_gehbeh]);
        // Children 3 and 4 use the slots for the first and second child in the wife's values.
        row("Kind 3.", "Fedit5", ehefrau[P::Korpbeh_1kind], "CheckBox7", ehefrau[P::Kind1_gehbeh]);
        row("Kind 4.", "Fedit6", ehefrau[P::Korpbeh_2kind], "CheckBox8", ehefrau[P::Kind2_gehbeh]);
    });
    check_box("CheckBox3", "Falls Sie Hinterbliebenenbezüge erhalten, bitte anklicken",
              stpfl[P::Hinterbliebenenbezug], Help{183});
    group("Unentgeltliche Pflege von Hilflosen", [this] { pflege_group(); });
}

void TForm3::pflege_group() {
    const auto carers = [this](const char* name, const Caption& label, double& slot) {
        amount(name, label, slot, Help{182}).width(count_width).check(check_carers);
    };
    remark("Bitte immer die Anzahl Personen angeben, die die hilflose Person pflegten\n"
           "0: keine Pflege 1: Sie pflegten alleine 2: Sie und noch ein Stpfl. pflegten,...");
    // The cases alternate between the two persons, 1 and 3 with the taxpayer, 2 and 4 with the
    // wife, unlike the children above, who are kept in pairs.
    carers("Fedit22", "1. Fall:", stpfl[P::Hilflos_pflege]);
    carers("Fedit23", beside("2. Fall:"), ehefrau[P::Hilflos_pflege]);
    carers("Fedit24", beside("3. Fall:"), stpfl[P::Hilflos_2pflege]);
    carers("Fedit25", beside("4. Fall:"), ehefrau[P::Hilflos_2pflege]);
}

void TForm3::einnahmen_page() {
    totals_table(FormPage::einnahmen, "Stpfl/Ehemann");
    note("Bitte alle Daten über selbstgenutzte Immobilien bei den Einkommen aus Vermietung\n"
         "und Verpachtung eingeben");
}

void TForm3::totals_table(FormPage page, const QString& taxpayer_head) {
    group("Summen in DM", [&] {
        widen_gaps();
        column_heads({taxpayer_head, "Ehefrau"});
        dialog_rows(page);
    });
}

void TForm3::dialog_rows(FormPage page) {
    for (const F2Row& row : f2_rows()) {
        // The test for the page is part of the loop condition, so rows of other pages are passed
        // over without creating a field.
        for (std::size_t person = taxpayer; row.page == page && person < row.persons.size(); ++person) {
            Field& shown = dialog_field(row, person).width(total_width);
            // Keeping a reference to the row is possible because the table outlives the form.
            shown.opens(row.persons[person].button, [this, &row, person] { open_dialog(row, person); });
            totals_.push_back(&shown);
        }
    }
}

Field& TForm3::dialog_field(const F2Row& row, std::size_t person) {
    const char* name = row.persons[person].field;
    const Caption label = person == taxpayer ? row.caption : beside();
    // The wife's copies are filled before her field is made. The stored marital status is used
    // because is_married() needs the radio group, which this step then does not depend on.
    if (person == wife)
        show_wifes_totals(stpfl[P::Familienstand] == verheiratet);
    if (const P* value = std::get_if<P>(&row.total)) {
        // The wife's field is bound to the copy in the form, so her column can show zero while
        // person_values keeps her amounts. The taxpayer's field is bound to the stored value
        // itself.
        double& slot = person == wife ? wifes_totals_[*value] : person_values[person][*value];
        return total(name, label, slot, row.help);
    }
    if (const S* computed = std::get_if<S>(&row.total)) {
        double& slot = person == wife ? wifes_results_[*computed] : person_results[person][*computed];
        return row.page == FormPage::einnahmen ? result(name, label, slot, row.help)
                                               : total(name, label, slot, row.help);
    }
    return text(name, label, f2_prompt_, row.help).read_only();
}

// A single person's return takes none of the wife's amounts, and her dialogs do not open then, so her
// column shows none of them. The case keeps them for a marriage entered again.
void TForm3::show_wifes_totals(bool married) {
    // Rows without a field for the wife are copied too, which has no effect on the display.
    for (const F2Row& row : f2_rows()) {
        if (const P* value = std::get_if<P>(&row.total))
            wifes_totals_[*value] = married ? ehefrau[*value] : 0;
        if (const S* computed = std::get_if<S>(&row.total))
            wifes_results_[*computed] = married ? person_results[wife][*computed] : 0;
    }
}

void TForm3::read_kinder() {
    for (Field* month : months_)
        month->read();
    // The two lists are read here because child_count needs them, though put_kinder leaves them
    // out.
    for (const char* name : {"Fedit19", "ComboBox5", "ComboBox6"})
        field(name).read();
}

/// The numbers of children are not among these: they are stored only once they have been checked.
void TForm3::put_kinder() {
    for (Field* month : months_)
        month->put();
    field("Fedit19").put();
}

// The months are stored first because kinder_berechnen takes no arguments and works from the
// stored case. The results are shown last, when they are new.
void TForm3::child_step() {
    put_kinder();
    kinder_berechnen();
    show_results();
}

// An entry such as 1.25 is passed over silently here, so nothing is stored or calculated from it;
// the message comes from check_month.
void TForm3::month_changed(const Field& month) {
    if (!check_kindzahl(month))
        return;
    read_kinder();
    child_step();
}

// Gives every month the same number and replaces what was entered there. With 2 full and 1 half
// allowance each month gets 2 + 1 / 2 = 2.5, whereas child_count() gives 3. The numbers go into
// the working values, then into the fields, and child_step stores them and calculates.
void TForm3::copy_child_count() {
    read_all();
    const double children = working(stpfl[P::Kinder]) + working(ehefrau[P::Kinder]) / 2;
    for (int month = 0; month < months_per_year; ++month)
        working(stpfl[slot_after(P::Jan_kinder, month)]) = children;
    for (Field* month : months_)
        month->write();
    child_step();
}

/// A child with half the allowance counts as one here.
double TForm3::child_count() {
    return working(stpfl[P::Kinder]) + working(ehefrau[P::Kinder]);
}

// Asks only if no month has an entry although children are given, for example 2 full allowances
// and twelve empty months. Yes fills the months, so the question does not return; no gives false,
// which keeps the page change or the closing from going ahead. Without children, or with at least
// one month filled, it agrees at once.
bool TForm3::check_kinder_uebertragen() {
    read_kinder();
    double child_months = 0;
    for (const Field* month : months_)
        child_months += month->value();
    if (child_months != 0 || child_count() <= 0)
        return true;
    if (!ask_yes_no("Kinderzahl für alle 12 Monate übernehmen?"))
        return false;
    copy_child_count();
    return true;
}

void TForm3::open_dialog(const F2Row& row, std::size_t person) {
    if (person == wife && !check_familienstand())
        return;
    {
        // The dialog works on the person set here. The inner block ends before the calculation, so
        // the previous person is back by then, even if the dialog is left by an exception.
        const QScopedValueRollback edited(current_person, person);
        row.run(this);
    }
    if (row.afterwards == F2Row::Afterwards::quick_calculation)
        kurz_berechnen();
    // A calculation can change any total, and one left as it was would be stored over the new value.
    show_wifes_totals(is_married());
    for (Field* shown : totals_)
        shown->reload();
    show_results();
}

// Asks the radio group and not the stored value, which may still be the earlier one until the next
// put_all().
bool TForm3::is_married() const {
    return familienstand_->value() == verheiratet;
}

bool TForm3::check_familienstand() {
    return is_married() || refuse("Sie gaben an, unverheiratet zu sein");
}

bool TForm3::check_birth_date(Field& birth_date) {
    // Read first, so that the date and the marital status are judged as they now stand on the
    // form.
    read_all();
    return is_married() ? check_datum(birth_date) : check_datum_opt(birth_date);
}

// Judges the working values, so the fields must have been read before. It stops at the first
// contradiction and shows only that message. With 1 full and 1 half allowance child_count() is 2:
// two children with an education allowance pass, a third is refused.
bool TForm3::check_grund() {
    if (child_count() == 0 && working(stpfl[P::Steuerklasse]) == steuerklasse_2)
        return refuse("Bei Steuerklasse 2 mindestens 1 Kind!");
    if (child_count() < kinder_mit_ausbildungsfreibetrag())
        return refuse("Ausbildungsfreibetrag nur für Kinder mit Kinderfreibetrag!");
    if (working(stpfl[P::Witwensplitting]) == 1 && working(stpfl[P::Familienstand]) == verheiratet)
        return refuse("Witwensplitting nur für ledige!");
    return true;
}

bool TForm3::store_if_plausible() {
    if (!check_grund())
        return false;
    // Storing comes before the choice of the rate, because the state is looked up in the stored
    // values; otherwise the rate would follow the state chosen before. The code other_state gives
    // 9, any other code 8.
    put_all();
    stpfl[P::Kirchensteuer_prozent] = ehefrau[P::Bundesland_bayern] == other_state
                                          ? kirchensteuer_other_states
                                          : kirchensteuer_listed_states;
    return true;
}

/// The calculation after a dialog needs the personal data, so they are stored on the way there.
bool TForm3::may_show_totals() {
    const bool months_settled = check_kinder_uebertragen();
    if (months_settled)
        read_all();
    // The call stands on the left so that it runs even if the question about the months was
    // answered with no. The page change is refused in that case all the same.
    return store_if_plausible() && months_settled;
}

// Both questions come before the final reading and checking. If one is declined or the check
// fails, the form stays open and eingabe_ergebnis keeps its value; it becomes true only after
// everything is stored.
bool TForm3::confirm() {
    if (!check_kinder_uebertragen() || !ask_yes_no("Eingabe beenden?"))
        return false;
    read_all();
    if (!store_if_plausible())
        return false;
    eingabe_ergebnis = true;
    return true;
}

// Serves both the cancel button and the closing of the window. It takes nothing back itself:
// values stored by the gates, the month fields or the input dialogs are not touched here, and
// eingabe_ergebnis alone reports the decision.
bool TForm3::verwerfen() {
    if (!ask_yes_no_default_no("Eingaben verwerfen?"))
        return false;
    eingabe_ergebnis = false;
    return true;
}

} // namespace orv
