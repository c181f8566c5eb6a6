/*
 * Prints the tax calculation of a case, from the incomes down to the refund or payment. The
 * assessment is finished by then: write() goes through the sections in the order of the printed
 * page, and they read results from the const household and pass lines to the ReportWriter. The few
 * values worked out here, such as the saver's allowance used, recover a step of the working for
 * display and are not stored. Two-column rows show taxpayer and wife, except in the church tax
 * table, where they show the two confessions.
 */
#include "calc/assessment/date.h"
#include "calc/assessment/statutory_amounts.h"
#include "calc/assessment/tariff.h"
#include "calc/report/report.h"
#include "calc/report/report_section.h"

#include <algorithm>
#include <ctime>

namespace orv::calc {
namespace {

/// An amount, the rate in percent that is applied to it, and the tax.
constexpr std::string_view tax_product = "   (%10.2f * %10.2f)                    %10.2f";

// Turns the filler of a blank field into an empty view, so that callers can test empty() or print
// nothing. The result points into the caller's text and must not outlive it.
std::string_view unless_blank(std::string_view text) {
    return text == blank_text ? std::string_view() : text;
}

/// Only a name that has to be cut gets its blanks back.
std::string report_name(const Household& household) {
    constexpr std::size_t max_length = 20;
    std::string name(unless_blank(household[T::User_name]));
    // A name of 20 characters passes unchanged, with each '@' it holds; one of 21 loses its last
    // character and has every '@' among the remaining 20 turned into a blank.
    if (name.size() > max_length) {
        name.resize(max_length);
        std::ranges::replace(name, '@', ' ');
    }
    return name;
}

/// With the English month, whatever the locale.
std::string todays_date() {
    constexpr std::string_view months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    // tm_mon counts from 0 and so indexes the table directly, while tm_year counts from 1900 and
    // needs the century added. The numbers go to format_text as double even for %d, which plain
    // printf would misread.
    return format_text("%s %02d %d", months[today.tm_mon], static_cast<double>(today.tm_mday),
                       static_cast<double>(century + today.tm_year));
}

// The private base leaves construction and write() as the interface. The class adds no fields of
// its own through which one section could pass something to the next.
class Calculation : ReportSection {
public:
    using ReportSection::ReportSection;

    void write() {
        header();
        incomes();
        total_income();
        deductions();
        taxable_income();
        table_tax();
        tariff_tax();
        assessed_taxes();
        income_tax_payments();
        church_tax_payments();
        soli_payments();
        balance();
    }

private:
    void rule(std::size_t indent, std::size_t length, char mark) {
        line(std::string(indent, ' ').append(length, mark));
    }
    void separator() { rule(0, 75, '-'); }
    void short_rule() { rule(40, 36, '-'); }
    void double_rule() { rule(48, 26, '='); }

    void header() {
        line("Steuerberechnung fuer %d <Orvanta> %s %s", tax_year(), report_name(household_), todays_date());
        if (const std::string_view tax_number = unless_blank(household_[T::Steuernummer]);
            !tax_number.empty())
            line("  Steuernummer: %s", tax_number);
        lines({"", "Einkuenfte                                  Stpfl/Ehemann        Ehefrau"});
        separator();
    }

    void incomes() {
        pair_if_either("Land u. Forstwirt.", S::Eink_land_u_forst);
        pair_if_either("Gewerbebetrieb    ", S::Eink_gewerbebetrieb);
        pair_if_either("Selbst. Taetigkeit", S::Eink_selbst_taet);
        // The gross receipts are tested along with the resulting income, so that the working still
        // appears when deductions bring the income down to 0.
        if (household_.either(S::Eink_nichtselbst_taet, P::Versorgungsbezuege))
            employment_income();
        if (household_.either(S::Eink_kapitalvermoegen, P::Kapital_einnahmen))
            capital_income();
        pair_if_either("Verm. und Verpachtung", S::Eink_vermietung);
        if (household_.either(S::Eink_sonstige) && household_.both(P::Summe_ertraege) != 0)
            pension_details();
        pair_if_either("Sonstige          ", S::Eink_sonstige);
    }

    void employment_income() {
        pair_if_either("Bruttoarbeitslohn", P::Arbeitslohn);
        pair_if_either("Versorgungsbezuege", P::Versorgungsbezuege);
        pair_if_either("Aufwandsentschaedigungen", S::Aufwandentschaed_steuerpflichtig);
        pair_if_either("Arbeitslohn ohne Steuerabzug", P::Steuerfreilohn);
        pair_if_either("Mehrjaehrige Taetigkeit", P::Mehrj_taet);
        pair_if_either(" - Werbungskosten/Pauschbetrag", S::Werbungskosten_abzug);
        pair_if_either("   Versorgungs-Freibetrag", S::Versorgungsfreibetrag);
        short_rule();
        pair("Nichtselbst. Taetigkeit", S::Eink_nichtselbst_taet);
    }

    void capital_income() {
        // The allowance used is worked back from the results, so that the column adds up to the
        // income under the rule. Receipts of 7000 with expenses of 100 and an income of 900 give
        // 7000 - (100 + 900) = 6000.
        const auto allowance_used = [](const Person& person) {
            return person[P::Kapital_einnahmen] -
                   person.sum(S::Kapital_werbungskosten, S::Eink_kapitalvermoegen);
        };
        pair("Kapitalvermoegen Einnahmen", P::Kapital_einnahmen);
        pair_if_sum(" - Werbungskosten/Pauschbetrag", S::Kapital_werbungskosten);
        if (allowance_used(taxpayer_) + allowance_used(wife_) != 0)
            writer_.report_amount_line(" - Sparer-Freibetrag/Werb.", allowance_used(taxpayer_),
                                       allowance_used(wife_));
        short_rule();
        pair("Kapitalvermoegen  ", S::Eink_kapitalvermoegen);
    }

    void pension_details() {
        // The flat rate stands in for a person's expenses when there is a pension yield and the
        // expenses entered are below the rate; expenses equal to the rate count as entered.
        const auto uses_flat_rate = [](const Person& person) {
            return person[P::Summe_ertraege] != 0 && person[P::W_wied_bezuege_werb] < renten_pauschbetrag;
        };
        // In a single person's case this keeps the wife's array from bringing the flat-rate line
        // about, and her column gets 0.
        const bool married = household_.is_married();
        pair("Rentenertrag", P::Summe_ertraege);
        if (uses_flat_rate(taxpayer_) || (married && uses_flat_rate(wife_)))
            writer_.report_amount_line(" -Freibetrag", renten_pauschbetrag,
                                       married ? renten_pauschbetrag : 0);
        pair_if_sum("Wiederkehr. Einn.", P::Kr_wied_bezuege_keine_renten);
        pair_if_sum(" -Wiederkehr. Werb.", P::W_wied_bezuege_werb);
        pair_if_sum("Sonstige Einn.", P::E_wied_bezuege_einnahmen);
        pair_if_sum(" -Sonstige Werb.", P::Ew_wied_bezuege_einn_werb);
        short_rule();
    }

    void total_income() {
        separator();
        pair("Summe der Einkuenfte", S::Summe_einkuenfte);
        pair_if_sum("-Altersentlastungsbetrag", S::Altersentlastungsbetrag);
        pair_if_sum("-Ausbildungsplatzabzugsbetrag", S::Ausbildungsplatzabzug);
        pair_if_sum("-Freibetrag fuer Land und For.", S::Freibetrag_land_u_forst);
        pair_if_sum("-Ausl. Steuer P.34c", S::Ausl_steuer_abzug);
        separator();
        amount("Gesamtbetrag der Einkuenfte", S::Gesamtbetrag_einkuenfte);
    }

    // Labels that start with a minus are amounts taken off. The lines for Par.33 and Par.33a are
    // workings, already contained in the total of the extraordinary burdens printed after them.
    void deductions() {
        special_expenses();
        amount_if_any("-Vorsorgeaufwendungen", S::Vorsorgeaufwendungen);
        pair_if_sum("-Sonderausgaben 10e EstG", S::Sonderausgaben_10e);
        pair_if_sum("-Vorkosten bei Eigenheimzulage", S::Vorkosten_abzug);
        if (household_[S::Belastungen_par33] != 0)
            general_burdens();
        line_if_any(" Aussergew.Belastungen Par.33a: %10.f", S::Belastungen_par33a);
        // The net income stored for the Opfergrenze doubles as the sign that this limit applied,
        // and so picks the label. The explanations go by the same slot.
        amount_if_any(household_[S::Opfergrenze_nettoeinkommen] == 0
                          ? "-Aussergew. Belastung insgesamt "
                          : "-Aussergew. Belastung insgesamt  (Opfergrenze)",
                      S::Aussergew_belastungen);
        amount_if_any("-Pauschbetrag fuer Koerperbeh./Hinterbliebene", S::Pauschbetrag_behinderung);
        amount_if_any("-Pauschbetrag fuer Pflege von Hilflosen", S::Pflegepauschbetrag);
        amount_if_any("-Hauswirtsch. Beschaeftigungsverhaeltnis", S::Hausw_besch_abzug);
        amount_if_any("-Verlustabzug", S::Verlustabzug);
        separator();
        amount("Einkommen", S::Einkommen);
    }

    void special_expenses() {
        // Items that come to less than the amount granted mean that the lump sum was used, and one
        // line replaces them. Items of 60 + 30 = 90 against 108 granted print just the 108; items
        // of 300 + 100 against 400 are listed.
        if (taxpayer_.sum(S::Spenden_abzug, S::Unbeschr_sonderausgaben) < household_[S::Sonderausgaben]) {
            amount("-Sonderausgaben /Pauschale", S::Sonderausgaben);
            return;
        }
        if (household_[S::Spenden_abzug] != 0) {
            line_if_any(" Besonders foerderungsw. Spenden:%10.f", S::Foerderungsw_spenden);
            line_if_any(" Sonstige Spenden:              %10.f", S::Sonstige_spenden);
            line_if_any(" Spenden an polit. Parteien:    %10.f", S::Parteispenden);
            amount("-Beruecksichtigte Spenden:   ", S::Spenden_abzug);
        }
        amount_if_any("-Sonderausgaben/Unbeschr. ohne Spenden", S::Unbeschr_sonderausgaben);
    }

    void general_burdens() {
        constexpr std::string_view burdens = " Aussergew. Belastungen Par.33: %10.f";
        line_with(burdens, S::Belastungen_par33);
        // What the child care left of the reasonable burden lessens the other burdens, never its deduction.
        const double other_burdens = household_[S::Belastungen_par33] - household_[J::Betreuung_abzug];
        // The part borne is the reasonable burden, limited to the burdens other than child care.
        // With burdens of 5000, 1000 of them deductible child care, and a reasonable burden of
        // 4500, other_burdens is 4000; so 4000 is borne and the 1000 for child care remains. A
        // reasonable burden of 1500 is borne in full and leaves 3500.
        const double borne = at_most(household_[J::Zumutbare_belastung], at_least(other_burdens, 0));
        line("  -zumutbare Belastung        : %10.f", borne);
        if (const double rest = household_[S::Belastungen_par33] - borne; rest > 0)
            line(burdens, rest);
        if (household_[J::Betreuung_pauschbetrag] != 0)
            child_care();
    }

    // The reasonable burden shown here is the share set against child care, not the remainder that
    // general_burdens() uses. The umlaut in the last label is an octal escape, which ends after
    // three digits; a hexadecimal one would take the following 'c' as a further digit.
    void child_care() {
        line("  Kinderbetr. Pausch. Berechnung:    ");
        line_with("  Eingegeben                  : %10.f", S::Betreuung_kosten);
        line("  Zumutbar (fuer Kinderbetr)  : %10.f", household_.zumutbare_belastung_betreuung);
        line_with("  mindestens Kinderbetr.Pausch: %10.f", J::Betreuung_pauschbetrag);
        line_with("  hoechstens Hoechstbetrag    : %10.f", J::Betreuung_hoechstbetrag);
        line("  -----------------------------------");
        // The umlaut is that of the OEM code page.
        line_with("  Ber\201cksichtigungsfaehig     : %10.f", J::Betreuung_abzug);
    }

    void taxable_income() {
        amount_if_any("-Haushaltsfreibetrag", S::Haushaltsfreibetrag);
        amount_if_any("-Haerteausgleich", S::Haerteausgleich);
        // Pay for several years' work was listed among the receipts by employment_income() and
        // comes off here, because tax_for_several_years() shows its tax separately.
        pair_if_either("-Mehrjaehrige Taetigkeit", P::Mehrj_taet);
        separator();
        amount("Zu versteuerndes Einkommen", S::Zu_verst_einkommen);
    }

    // Nothing is multiplied here: base, rate and tax are stored values, printed in the order of
    // the format's number fields. The tax slot is a template parameter because table_tax() passes
    // an S and tax_at_reduced_rates() a J.
    template <typename TaxSlot> void product(std::string_view format, J base, J rate, TaxSlot tax) {
        line(format, household_[base], household_[rate], household_[tax]);
    }

    void table_tax() {
        if (household_[S::Tariffaktor] == basic_table)
            line("Einkommensteuer laut Grundtabelle");
        if (household_[S::Tariffaktor] == splitting_table)
            line("Einkommensteuer laut Splitting");
        // The ordinary line is left out in one case alone: no table tax, but a progression tax. If
        // both are 0 it still appears, so a case without tax shows its base and rate.
        if (household_[S::Steuer_laut_tabelle] != 0 || household_[S::Steuer_progression] == 0)
            product(tax_product, J::Ordentliches_einkommen, J::Steuersatz, S::Steuer_laut_tabelle);
        if (household_[S::Steuer_progression] != 0) {
            line(" laut Progressionsvorbehalt");
            product("   (%10.2f * %10.6f)                    %10.2f", J::Progression_tabellenbetrag,
                    J::Progressionssatz, S::Steuer_progression);
        }
    }

    void tariff_tax() {
        if (household_[S::Steuer_ausserordentlich] != 0)
            tax_at_reduced_rates();
        if (household_[S::Steuer_mehrj_taet] != 0)
            tax_for_several_years();
        amount_if_any("Entlastung fuer Gewerbliche Taet P.32c", S::Entlastung_gewerbe);
        separator();
        amount("Tarifliche ESt.", S::Tarifliche_est);
    }

    void tax_at_reduced_rates() {
        line(" Ermaessigte Steuer Par.34 bis 2 Mio");
        product(tax_product, J::Ausserord_betrag_unten, J::Ausserord_satz_unten, J::Ausserord_steuer_unten);
        if (household_[J::Ausserord_steuer_oben] != 0) {
            line(" Ermaessigte Steuer Par.34,2 bis 5 Mio");
            product(tax_product, J::Ausserord_betrag_oben, J::Ausserord_satz_oben, J::Ausserord_steuer_oben);
        }
    }

    void tax_for_several_years() {
        writer_.report_amount_line("Steuer auf mehrj.Taet P.34 Abs.3 EStG ");
        // The amount is three times the extra tax that a third of the pay causes: 12400 with the
        // third and 12000 without it give (12400 - 12000) * 3 = 1200.
        writer_.report_amount_line(format_text("   (%10.2f  - %10.2f) * 3",
                                               household_[J::Steuer_mit_mehrj_drittel],
                                               household_[J::Steuer_ohne_mehrj_drittel]),
                                   household_[S::Steuer_mehrj_taet]);
    }

    void assessed_taxes() {
        pair_if_either("-Ausl.Steuer P.34c ESTG", S::Ausl_steuer_anrechnung);
        amount_if_any("-Abzug nach P.34f (Baukindergeld)", S::Baukindergeld);
        amount_if_any("-Ermaess P.14 VermgB", S::Ermaessigung_vermoegensw);
        amount_if_any("-Ermaess P.34G (Spenden)", S::Ermaessigung_parteispenden);
        pair_if_sum("-L&F Par 34e Steuerabzug", S::Ermaessigung_land_u_forst);
        separator();
        amount("Festzusetzende ESt", S::Festzusetzende_est);
        amount_if_any("Festzusetzende KiSt ev", S::Kist_ev);
        amount_if_any("Festzusetzende KiSt rk", S::Kist_rk);
    }

    // Starts again from the assessed tax and works down in two stages: 10000 assessed less 500
    // credited leaves 9500, and wage tax and prepayments of 9000 leave 500. The remainders are
    // stored results, so adding a row here does not change them.
    void income_tax_payments() {
        line("Ab- und Anrechnung :");
        amount("Festzusetzende ESt", S::Festzusetzende_est);
        amount_if_any("-Kapitalertragsteuer", S::Anrechnung_kapitalertragsteuer);
        amount_if_any("-Anr. KoerperschaftSt.", S::Anrechnung_koerperschaftsteuer);
        separator();
        amount("Verbleiben", S::Est_nach_anrechnung);
        amount_if_any("-Lohnsteuer", S::Gezahlte_lohnsteuer);
        amount_if_any("-Vorausgez. ESt", S::Vorausgezahlte_est);
        separator();
        amount("Verbleibt ESt", S::Verbleibende_est);
        separator();
    }

    /// A line whose two columns are the Protestant and the Catholic church tax.
    struct ChurchRow {
        const char* label;
        S ev;
        S rk;
    };

    void church_row(const ChurchRow& row) {
        writer_.report_amount_line(row.label, household_[row.ev], household_[row.rk]);
    }

    void church_tax_payments() {
        constexpr ChurchRow rows[] = {
            {"Festgesetzte", S::Kist_ev, S::Kist_rk},
            {"-Lohn-KiSt", S::Lohn_kist_ev, S::Lohn_kist_rk},
            {"-Voraus-KiSt", S::Vorausgezahlte_kist_ev, S::Vorausgezahlte_kist_rk},
        };
        // A row counts as used if either confession has an amount. Heading and separator depend on
        // the same test, so they do not appear without a row between them.
        const auto is_used = [this](const ChurchRow& row) {
            return household_[row.ev] != 0 || household_[row.rk] != 0;
        };
        if (std::ranges::any_of(rows, is_used)) {
            line(" Kirchensteuer                                      ev                 rk");
            for (const ChurchRow& row : rows) {
                if (is_used(row))
                    church_row(row);
            }
            separator();
        }
        if (taxpayer_.sum(S::Verbleibende_kist_ev, S::Verbleibende_kist_rk) != 0)
            church_row({"Verbleiben", S::Verbleibende_kist_ev, S::Verbleibende_kist_rk});
        amount_if_any("Zusammen", S::Verbleibende_kist);
    }

    void soli_payments() {
        amount_if_any(" Solid.Zuschlag.", J::Soli);
        separator();
        amount_if_any("-Solidarit.Zusch.", S::Lohn_soli);
        amount_if_any("-Vorausgez. Sol.Zusch.", S::Vorausgezahlter_soli);
        amount_if_any("-Kapitaleink.Sol.Zusch.", S::Kapital_soli);
        if (household_[J::Verbleibender_soli] != 0) {
            separator();
            amount("Zu zahlender Sol.Zusch.", J::Verbleibender_soli);
        }
    }

    void balance() {
        pair_if_sum(" Arbeitnehmer Sparzulage (wird ausgezahlt)", S::Sparzulage);
        amount("Zusammen", S::Abschlusszahlung);
        double_rule();
        // A negative final amount is a refund and is printed with its sign turned: -350 becomes a
        // refund of 350.00 DM. Exactly 0 takes the other branch and appears as an amount to pay.
        if (household_[S::Abschlusszahlung] < 0) {
            line("Erstattungsbetrag:                              %10.2f DM",
                 -household_[S::Abschlusszahlung]);
        } else {
            line("");
            amount("Erhebungsbetrag:", S::Abschlusszahlung);
        }
    }
};

} // namespace

void write_calculation(const Household& household, ReportWriter& writer) {
    Calculation(household, writer).write();
}

} // namespace orv::calc
