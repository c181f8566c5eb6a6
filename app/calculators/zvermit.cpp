/*
 * Lays out the window that works out the deductions from one pay, and hands its figures to the
 * journal. The fields are bound to slots of zusatz_values, which the library call passed to the
 * base class works on, so no figure is computed here. The name and payment month live in
 * journal_head instead, outside the slots, and are joined with them when the journal is put out.
 * The base class calls vorbereiten and clear_inputs at its own moments; neither refreshes the
 * fields itself.
 */
#include "app/calculators/zvermit.h"

#include "app/calculators/journal.h"
#include "app/store/library.h"

namespace orv {
namespace {

constexpr Help calculator_help{226};

// The radio group stores these as 0, 1 and 2 in Erm_journal, so no_journal has to stay 0:
// clear_inputs resets the slot to that number.
enum JournalTarget { no_journal, journal_file, journal_printer };

/// Kept for the whole run, but no part of the case.
JournalHead journal_head;

} // namespace

TForm30::TForm30(QWidget* opener)
    : SideCalculator(opener, "Ermittlung der Lohnabzüge", calculator_help, ermitt_berechnen) {
    side_by_side({[this] { input_column(); }, [this] { result_column(); }});

    // Tools line up from left to right in the order of these calls.
    clear_button();
    tool_button("SpeedButton5", Glyph::journal, "Journal ausgeben", [this] { output_journal(); });
    page_tools("Diese Seite drucken");
    cancel_button("BitBtn1", "&Schließen");
    help_button("BitBtn2", calculator_help);
}

void TForm30::input_column() {
    radio_group("Zeitraum", W::Erm_zeitraum, Help{227},
                {{"RadioButton1", "Jahr", 1},
                 {"RadioButton2", "Monat", 2},
                 {"RadioButton3", "Woche", 3},
                 {"RadioButton4", "Tag", 4}},
                Qt::Horizontal);
    // The button values are offsets from year_code_base: 1996 - 1990 = 6. They must match what
    // default_year_code yields, or no button fits the preset year.
    radio_group("Jahr", W::Erm_jahr, Help{228}, {{"RadioButton5", "1996", 6}, {"RadioButton6", "1997", 7}},
                Qt::Horizontal);
    amount("Fedit1", "Bruttolohn", W::Erm_bruttolohn, Help{229});
    amount("Fedit2", "Steuerfreibetrag", W::Erm_freibetrag, Help{230});
    number_list("ComboBox1", "Steuerklasse", W::Erm_steuerklasse, Help{231}, numbers(1, 6));
    number_list("ComboBox2", "Anzahl Kinder", W::Erm_kinder, Help{232}, numbers(0, 20));
    amount("Fedit3", "Versorgungsbez.", W::Erm_versorgungsbezuege, Help{233});
    amount("Fedit4", "Vermw.Leist.", W::Erm_vermw_leistungen, Help{234});
    check_box("CheckBox1", "Über 64 J. alt", W::Erm_ueber_64, Help{235});
    check_box("CheckBox3", "Rentenvers.Pflichtig", W::Erm_rv_pflichtig, Help{236});
    check_box("CheckBox2", "Beschränkt Steuerpf.", W::Erm_beschr_steuerpflichtig, Help{239});
    number_list("ComboBox3", "Kirchenst. Proz.", W::Erm_kist_prozent, Help{8}, {"0", "8", "9"});
    amount("Fedit6", "Krankenkasse Proz.", W::Erm_kv_prozent, Help{238}).range(0, 100);
}

void TForm30::result_column() {
    group("Ergebnisse", [this] {
        result("Fedit7", "Maßgeb. ArbLohn", W::Erm_mass_arbeitslohn, calculator_help);
        result("Fedit9", "Zu verst. Eink.", W::Erm_zu_verst_eink, calculator_help);
        result("Fedit11", "Lohnsteuer", W::Erm_lohnsteuer, calculator_help);
        result("Fedit13", "Kirchensteuer", W::Erm_kirchensteuer, calculator_help);
        result("Fedit15", "Solidaritätszusch.", W::Erm_solidaritaet, calculator_help);
        result("Fedit10", "Krankenkasse", W::Erm_krankenvers, calculator_help);
        result("Fedit12", "Arbeitslosenvers.", W::Erm_arbeitslosenvers, calculator_help);
        result("Fedit14", "Rentenversicherung", W::Erm_rentenvers, calculator_help);
        result("Fedit16", "Pflegeversicherung", W::Erm_pflegevers, calculator_help);
        result("Fedit8", "Auszahlungsbetrag", W::Erm_auszahlung, calculator_help);
        result("Fedit5", "Kindergeld/Monat", W::Erm_kindergeld_monat, calculator_help);
    });
    text("Sedit1", "Name", journal_head.name, Help{240});
    text("Sedit2", "Zahlungsmonat/Jahr", journal_head.payment_month, Help{240});
    radio_group("Journal", W::Erm_journal, Help{240},
                {{"RadioButton7", "Kein", no_journal},
                 {"RadioButton8", "Datei erm.jou", journal_file},
                 {"RadioButton9", "Drucken", journal_printer}},
                Qt::Horizontal);
}

void TForm30::output_journal() {
    // A click on a tool button does not take the focus, so the field being edited has not been
    // left yet. Its check runs here, and a refusal ends the call before a line is composed.
    if (!may_leave())
        return;
    const QStringList lines = journal_lines(journal_head, zusatz_values);
    // A stored 2 prints; other values append to the file.
    if (zusatz_values[W::Erm_journal] == static_cast<int>(journal_printer))
        print_journal(lines);
    else
        append_journal(lines);
}

/// Repeats the library's set-up, which the configuration can switch off.
void TForm30::vorbereiten() {
    zusatz_values[W::Erm_kv_prozent] = config_values[C::Krankenkasse_satz];
    zusatz_values[W::Erm_jahr] = default_year_code();
    // The rate 0 is a real choice in the list, so it cannot stand for "unset". The limit lies
    // halfway between -1 and 0: -1 is replaced by the configured rate, while 0, 8 and 9 stay.
    if (zusatz_values[W::Erm_kist_prozent] < -0.5) // a new case marks the rate as unset with -1
        zusatz_values[W::Erm_kist_prozent] = config_values[C::Kirchensteuer_satz];
}

// The year and the health insurance rate are left out because vorbereiten sets them again in the
// opened() that follows.
void TForm30::clear_inputs() {
    for (const W input :
         {W::Erm_bruttolohn, W::Erm_freibetrag, W::Erm_kinder, W::Erm_versorgungsbezuege,
          W::Erm_vermw_leistungen, W::Erm_ueber_64, W::Erm_beschr_steuerpflichtig, W::Erm_journal})
        zusatz_values[input] = 0;
    // The head is not a slot, so the loop does not reach it.
    journal_head = {};
}

} // namespace orv
