/*
 * Prints the notes that explain a finished calculation and remind the user of reliefs to apply for
 * and of doubtful entries. write() calls the topics in page order, and the notes depend on
 * conditions over the entries, the results and, for the provident expenses, one configuration
 * value. Most amounts are stored results; the lump sum steps and the comparison of child benefit
 * with child allowance are worked out again here for display. The household is const, so a note
 * cannot change the assessment.
 */
#include "calc/report/report.h"
#include "calc/report/report_section.h"

namespace orv::calc {
namespace {

constexpr std::string_view caution = "-------- Vorsicht ---------------------------------";
constexpr std::string_view apply_for_child_care =
    "Die Anerkennung der Kinderbetreuungskosten muessen Sie beantragen!";

class Explanations : ReportSection {
public:
    using ReportSection::ReportSection;

    void write() {
        introduction();
        provident_expenses();
        // both() takes in the wife's slot, which counts the children with half an allowance, so a
        // case with just such children passes too. With a tariff tax of 0 an allowance has no tax
        // to save, and the comparison is dropped.
        if (household_.both(P::Kinder) > 0 && household_[S::Tarifliche_est] > 0) {
            taxes_with_child_allowance();
            child_benefit_or_allowance();
        }
        profession_flat_rate();
        losses();
        credits_and_doubtful_entries();
        child_care_not_claimed();
        child_care_claimed();
        lump_sums_to_apply_for();
        favoured_income_and_baukindergeld();
        sacrifice_limit();
        donations_and_foreign_tax();
        income_limits();
        rates_and_savings_bonus();
        home_ownership();
    }

private:
    // For notes of fixed text. The texts are handed over whether or not the condition holds, so a
    // note that shows an amount goes through line() or line_with() instead.
    void lines_if(bool condition, std::initializer_list<std::string_view> texts) {
        if (condition)
            lines(texts);
    }

    void introduction() {
        lines({"", "", "**Erlaeuterungstexte **", ""});
        if (household_[J::Witwensplitting] == 1)
            line("Einzelveranlagung mit Witwensplitting (P.32a (6) ESTG).");
        line("");
        amount_if_any("Einkommen fuer Progressionsvorbehalt:", J::Progressionseinkommen);
    }

    void provident_expenses() {
        // The setting adds the two workings; the maximum amount and the lump sum themselves are
        // printed either way.
        const bool in_detail = household_[C::Vorsorge_detailliert] != 0;
        amount_if_any("An Vorsorgeaufwendungen wurden beruecksichtigt:", J::Versicherungsbeitraege);
        if (in_detail)
            maximum_amount_workings();
        amount("Hoechstbetrag:", J::Vorsorge_hoechstbetrag);
        if (in_detail)
            lump_sum_workings();
        amount("Vorsorgepauschale/-Pauschbetrag (Abgerundet):", J::Vorsorgepauschale);
        if (taxpayer_[P::Arbg_kr_kosten] == 0)
            line("Stpfl/Em: der Arbeitgeber beteiligt sich nicht an den Krankheitskosten");
        if (household_.is_married() && wife_[P::Arbg_kr_kosten] == 0)
            line("Ehefrau: der Arbeitgeber beteiligt sich nicht an den Krankheitskosten");
    }

    // The left column carries the running remainder and the limits, the right one the amounts that
    // count. The advance deduction stands in both because it is subtracted on the left and counted
    // on the right: contributions of 12000 and an advance deduction of 4000 leave 8000 for the
    // next limit. These are stored results, unlike the steps in lump_sum_workings().
    void maximum_amount_workings() {
        const double vorwegabzug = household_[J::Vorwegabzug_angesetzt];
        const double grundhoechstbetrag = household_[J::Grundhoechstbetrag];
        lines({"", "Berechnung des Vorsorge Hoechstbetrages P.10 Abs.3 EStG"});
        line_with("Versicherungsbeitraege:  %10.2f", J::Versicherungsbeitraege);
        line_with("Vorwegabzug:%10.2f", J::Vorwegabzug);
        line_with("-Kuerzung  :%10.2f", J::Vorwegabzug_kuerzung);
        line("Verbleiben :%10.2f", vorwegabzug);
        line("-Verbleiben:             %10.2f      %10.2f", vorwegabzug, vorwegabzug);
        line_with("Verbleiben :             %10.2f", J::Beitraege_nach_vorwegabzug);
        line_with("Zusammen:                %10.2f", J::Beitraege_zusammen);
        line("Hoechstbetrag:           %10.2f      %10.2f", grundhoechstbetrag,
             household_[J::Grundhoechstbetrag_angesetzt]);
        line_with("Verbleiben :             %10.2f", J::Beitraege_nach_grundhoechstbetrag);
        line("Haelftiger Hoechstbetrag:%10.2f      %10.2f", grundhoechstbetrag / 2,
             household_[J::Haelftiger_hoechstbetrag_angesetzt]);
        line("");
    }

    void lump_sum_workings() {
        // The rate is kept as a fraction and shown as a whole percentage: 0.18 is printed as 18.
        const double percent = trunc_to_long(household_[C::Vorsorgepauschale_satz_steuerjahr] * 100);
        const double base = household_.joint.sum(J::Pauschale_betrag_stpfl, J::Pauschale_betrag_ehefrau);
        // A reduction larger than the advance deduction leaves 0 and not a negative amount, which
        // would raise the remainder in the steps below: 6000 less 7200 counts as 0.
        const double vorwegabzug =
            at_least(household_[J::Pauschale_vorwegabzug] - household_[J::Pauschale_kuerzung], 0);
        const double grundhoechstbetrag = household_[J::Pauschale_grundhoechstbetrag];
        lines({"", "Berechnung des Vorsorge Pauschbetrages P.10c EStG"});
        line("Arbeitslohn:%10.2f", household_.joint.sum(J::Pauschale_lohn_stpfl, J::Pauschale_lohn_ehefrau));
        line("Bem.Grundl.(Max.%02d Proz.):%10.2f", percent, base);
        line_with("Vorwegabzug:%10.2f", J::Pauschale_vorwegabzug);
        line_with("-Kuerzung  :%10.2f", J::Pauschale_kuerzung);
        line("Verbleiben :%10.2f", vorwegabzug);

        // The calls print as well as compute, so they have to stay separate statements in this
        // order. With a base of 9000, an advance deduction of 3000 and a basic limit of 4000, the
        // first step takes 3000 and leaves 6000, the second takes 4000 and leaves 2000, half of
        // which counts: 3000 + 4000 + 1000 = 8000.
        const double in_advance = lump_sum_step(base, vorwegabzug);
        const double in_full = lump_sum_step(base - in_advance, grundhoechstbetrag);
        // The limit is applied before halving, so at most half the basic limit is added: a
        // remainder of 5000 against a limit of 4000 gives 2000, not 2500.
        const double by_half = at_most(base - in_advance - in_full, grundhoechstbetrag) / 2;
        line("Anzusetz.  :                               %10.2f", by_half);
        line("Pauschbetrag:                              %10.2f", in_advance + in_full + by_half);
        if (is_mixed_case())
            line_with("Rechenschritt2 ergibt (Mischfall!!):       %10.2f", J::Mischfall_schritt2);
        line("");
    }

    /// Shows how much of `rest` fits into one limit and what is left, and returns the former.
    double lump_sum_step(double rest, double limit) {
        const double taken = at_most(rest, limit);
        line("-Anzusetz. :              %10.2f       %10.2f", taken, taken);
        line("Verbleiben :              %10.2f", rest - taken);
        return taken;
    }

    bool is_mixed_case() const {
        // True for a person who has wages but no employer's share of social insurance while the
        // spouse has one. Wages of 60000 with a share of 0 beside a spouse's share of 3000 make a
        // mixed case; shares on both sides, or on neither, do not.
        const auto alone_reduced = [](const Person& person, const Person& spouse) {
            return person[P::Ag_sozialvers] <= 0 && person[P::Arbeitslohn] > 0 &&
                   spouse[P::Ag_sozialvers] > 0;
        };
        return (household_.is_married() && alone_reduced(taxpayer_, wife_)) ||
               alone_reduced(wife_, taxpayer_);
    }

    void taxes_with_child_allowance() {
        // These come from the assessment with the child allowance taken off, whereas
        // household_[...] with the same slots gives the results without it. Mixing the two would
        // spoil the comparison that follows.
        const double table_tax = household_.with_kinderfreibetrag(S::Steuer_laut_tabelle);
        const double tariff_tax = household_.with_kinderfreibetrag(S::Tarifliche_est);
        const double assessed_tax = household_.with_kinderfreibetrag(S::Festzusetzende_est);
        line("");
        line_with("Zu versteuerndes Einkommen:    %10.2f DM", S::Zu_verst_einkommen);
        line_with("Kinderfreibetrag:             -%10.2f DM", S::Kinderfreibetrag);
        line("Zu verst. Eink. (KiSt,Solid):  %10.2f DM",
             household_.with_kinderfreibetrag(S::Zu_verst_einkommen));
        line("                              ___________________");
        line("(Steuer Proz.: %3.2f) Steuer:  %10.2f DM", household_[J::Steuersatz_kfb], table_tax);
        // A later stage of the tax is printed only where it differs from the one before. Table,
        // tariff and assessed tax of 12000, 12000 and 11500 show the table tax and then just the
        // assessed tax.
        if (tariff_tax != table_tax)
            line("Tarifliche Einkommensteuer     %10.2f DM", tariff_tax);
        if (assessed_tax != tariff_tax)
            line("Festzusetzende Einkommensteuer %10.2f DM", assessed_tax);
        line_with("Solidaritaetszuschlag:         %10.2f DM", J::Soli);
        if (const double church_tax = taxpayer_.sum(S::Kist_ev, S::Kist_rk); church_tax > 0)
            line("Kirchensteuer                  %10.2f DM", church_tax);
        line("");
    }

    void child_benefit_or_allowance() {
        // Child benefit received is added to the tax with the allowance, since a family gets one
        // or the other. With 7600 tax plus 2640 benefit against 10000 tax without the allowance,
        // saving is 10000 - 10240 = -240, and the benefit is better by 240. A tie of 0 is put down
        // to the benefit as well.
        const double received = taxpayer_[P::Erh_kinderg];
        const double with_allowance = household_[J::Tarifliche_est_anteilig] + received;
        const double saving = household_[S::Tarifliche_est] - with_allowance;
        line("Kindergeld Erhalten:%8.2f DM   Kindergeld zustehend:%8.2f DM/Jahr", received,
             household_[S::Kindergeld_jahr]);
        // The allowance granted for part of the year gets its own line when it differs from the
        // full one, because the comparison below rests on the tax with the partial allowance.
        if (household_[J::Kinderfreibetrag_anteilig] != household_[S::Kinderfreibetrag])
            line_with("Zustehender Kinderfreibetrag (Nicht ganzjaehrig!)    %10.2f DM/Jahr",
                      J::Kinderfreibetrag_anteilig);
        line("Ihre Steuer mit Kinderfreibetrag (Inkl Kindergeld):  %10.2f DM/Jahr", with_allowance);
        line_with("Ihre Steuer ohne Kinderfreibetrag :                  %10.2f DM/Jahr", S::Tarifliche_est);
        line("Die Differenz:                                       %10.2f DM, ", saving);
        if (saving <= 0)
            line("Fuer Sie ist das Kindergeld um DM                    %10.2f guenstiger!", -saving);
        else
            line("Fuer Sie ist der Kinderfreibetrag um DM              %10.2f guenstiger!", saving);
        line("");
    }

    void profession_flat_rate() {
        lines_if(household_.both(P::Besond_pausch) != 0,
                 {"Bei Beruecksichtigung vom Pauschbetrag fuer bestimmte Berufsgruppen",
                  "werden (LStR Nr.47) nur noch Kosten fuer:", "  a. Fahrten zur Arbeit",
                  "  b. Doppelte Haushaltsfuehrung", "  c. Berufsbedingter Umzug",
                  "neben dem Arbeitnehmer-Pauschbetrag (EStG Par.9a Nr.1) beruecksichtigt."});
    }

    void losses() {
        // The slot names fit a tax year of 1995, but the labels are counted from tax_year():
        // Restverlust_1991 is printed as year - 4, Restverlust_1996 as year + 1 and
        // Restverlust_1997 as year + 2. For a tax year of 1996 the first would be labelled 1992.
        const double year = tax_year();
        if (household_.joint.sum(J::Restverlust_1991, J::Restverlust_1992, J::Restverlust_1993,
                                 J::Restverlust_1994, J::Restverlust_1996, J::Restverlust_1997) != 0) {
            line("     %d noch abzugsfaehige Verluste:", year + 1);
            // loss_year goes up with each slot, so the list below must stay in ascending order
            // without gaps. Once the block is open, years with a loss of 0 are printed too.
            double loss_year = year - 4;
            for (const J loss :
                 {J::Restverlust_1991, J::Restverlust_1992, J::Restverlust_1993, J::Restverlust_1994})
                line("    aus %d:                           %10.2f", loss_year++, household_[loss]);
            line("In %d Verlustruecktrag aus %d       %10.2f", year - 1, year + 1,
                 household_[J::Restverlust_1996]);
            line("In %d Verlustvortrag  aus  %d       %10.2f", year + 3, year + 2,
                 household_[J::Restverlust_1997]);
        }
        // The loss is negative in the slot and printed as a positive amount, for a carry-back to
        // the two preceding years.
        if (const double total_income = household_[S::Gesamtbetrag_einkuenfte]; total_income < 0) {
            line("Verlustruecktrag des negativen Gesamtbetrags der");
            line("Einkuenfte in %d + %d in Hoehe von:                        %10.2f DM", year - 2, year - 1,
                 -total_income);
            line("Falls zutrifft, beantragen Sie bitte einen Verlustvor- oder Ruecktrag!");
        }
    }

    void credits_and_doubtful_entries() {
        lines_if(
            household_[S::Anrechnung_kapitalertragsteuer] != 0 ||
                household_[S::Anrechnung_koerperschaftsteuer] != 0,
            {"Die Anrechnung von Koerperschaftsteuer und Kapitalertragsteuer", "muessen Sie beantragen!"});
        // An education allowance presupposes a child. The count includes children with half an
        // allowance, so a parent with just such a child gets no warning.
        const double education_allowances = household_.both(P::F_ausbildungsfreibetraege);
        if (education_allowances != 0 && household_.both(P::Kinder) == 0)
            line("***Keine Kinder und trotzdem Ausbildungsfreibetrag        %10.2f DM", education_allowances);
        lines_if(household_[J::Hausw_monate_zu_viele] == 1,
                 {"*** Hauswirtschaftliche Beschaeftigung max. 12 Monate.", "Bitte ueberpruefen."});
    }

    void child_care_not_claimed() {
        if (household_[J::Betreuung_pauschbetrag_ohne_kosten] <= 0)
            return;
        line("");
        line_with("Ihnen wuerden wahrscheinlich gemaess Par 33c Abs 4     %10.2f DM",
                  J::Betreuung_pauschbetrag_ohne_kosten);
        lines({"zustehen. Falls Sie z.B. erwerbstaetig sind, geben Sie bitte einen Betrag",
               "von mindestens DM 1 bei den aussergew. Belastungen/Kinderbetreuung ein",
               "Dann beruecksichtigt Orvanta den Pauschbetrag", apply_for_child_care});
    }

    void child_care_claimed() {
        if (household_[J::Betreuung_abzug] <= 0)
            return;
        line_with("Im Freibetrag nach  Par. 33 ESTG sind                   %10.2f DM", J::Betreuung_abzug);
        line(" an Kinderbetreuungskosten enthalten.");
        if (household_[J::Betreuung_pauschbetrag] != 0)
            line_with("   mindestens Pauschbetrag =                           %10.2f",
                      J::Betreuung_pauschbetrag);
        else
            line_if_any("   maximal Hoechstbetrag   =                           %10.2f",
                        J::Betreuung_hoechstbetrag);
        line(apply_for_child_care);

        // The wife's slot counts the children with half an allowance.
        const double children = taxpayer_[P::Kinder] + wife_[P::Kinder] / 2;
        // One child with a full and one with half an allowance make 1 + 1 / 2 = 1.5, so care costs
        // claimed for 2 children bring the note, while costs claimed for 1 do not.
        if (children < household_[S::Betreuung_kinder]) {
            line("*** Sie gaben an, Sie haetten %3.2f Kind(er), beantragten aber", children);
            line_with("   Kinderbetreuungskosten fuer %d Kind(er). Bitte uberpruefen!", S::Betreuung_kinder);
        }
    }

    void lump_sums_to_apply_for() {
        lines_if(household_[J::Kind_pauschbetrag_uebertragen] > 0,
                 {"Die Uebertragung der Behindertenpauschale Ihres", "Kindes muessen Sie beantragen!"});
        lines_if(household_[S::Kfz_kosten_behinderung] > 0, {"Die Beruecksichtigung von privaten Fahrten",
                                                             "als (Geh)behinderter muessen Sie beantragen!"});
        lines_if(household_[J::Ledig_mit_kindern] > 0,
                 {"Die Uebertragung des Kinderfreibetrags muessen Sie beantragen!"});
        lines_if(household_[S::Summe_heim_pflege] != 0,
                 {"Die Beruecksichtigung von Hilfe im Haushalt und Heim- oder ",
                  "Pflegeunterbringung muessen Sie beantragen!"});
        // The taxpayer's slot alone is asked: the same slot of the wife's array stands for a
        // further person cared for in the household, not for an entry of her own.
        lines_if(taxpayer_[P::Hilflos_pflege] != 0, {"Die Beruecksichtigung von Pfelgeaufwendungen ",
                                                     "(Pflege-Pauschbetrag) muessen Sie beantragen!"});
        lines_if(household_[S::Pauschbetrag_behinderung] != 0,
                 {"Den Freibetrag fuer Behinderte und Hinterbliebene", " muessen Sie beantragen!"});
    }

    void favoured_income_and_baukindergeld() {
        if (household_[J::Ausserord_kuerzung] > 0) {
            line_with("Die beguenstigten Einkuenfte wurden zu gunsten um       %10.2f DM",
                      J::Ausserord_kuerzung);
            line(" gekuerzt");
        }
        lines_if(household_[S::Baukindergeld] != 0,
                 {"Das vom Programm beruecksichtigte Baukindergeld muss ", "extra beantragt werden."});
    }

    void sacrifice_limit() {
        // A net income of 0 means that the limit was not applied. Otherwise the first line spells
        // out the stored result, for example 30000.00 * 20.00% = 6000.00.
        if (household_[S::Opfergrenze_nettoeinkommen] == 0)
            return;
        line("Bei Unterhalt Opfergrenze = %5.2f * %5.2f%% = %10.2f DM erreicht",
             household_[S::Opfergrenze_nettoeinkommen], household_[S::Opfergrenze_prozent],
             household_[S::Opfergrenze]);
        line("Max. beruecksichtigungsfaehiger Betrag: %10.2f aus %10.2f", household_[S::Unterhalt_abziehbar],
             household_[S::Unterhalt_gesamt]);
        line_if_any("Auf %10.2f DM wurde die Opfergrenze nicht angewandt", S::Unterhalt_ohne_opfergrenze);
    }

    void donations_and_foreign_tax() {
        const double donated =
            household_.both(P::Besonders_foerderungsw_sp) + household_[S::Sonstige_spenden];
        if (household_[S::Spenden_lohnsumme] != 0 && donated != 0) {
            line_with("Begrenzung des Spendeabzugs auf 2.v.T. von %10.2f DM", S::Spenden_lohnsumme);
            line("wurde gewaehlt");
        }
        line_if_any("Maximal abziehbare Spenden:                            %10.2f DM",
                    J::Spenden_hoechstbetrag);
        lines_if(taxpayer_.deducts_foreign_tax() || wife_.deducts_foreign_tax(),
                 {"Den Abzug der auslaendischen Steuer aus dem",
                  "Gesamtbetrag der Einkuenfte muessen Sie beantragen"});
    }

    void income_limits() {
        lines_if(household_[J::Freibetrag_land_u_forst_versagt] == 1,
                 {"Da die Einkuenfte ueber 50000/100000 DM aus ",
                  "Land u. Forstwirtschaft, kein Freibetrag nach", "Par. 13 EStG (= 2000/4000 DM)"});
        lines_if(household_[J::Wohneigentum_grenze_ueberschritten] != 0,
                 {"", "Foerderung des Wohneigentums nur, falls  der Gesamtbetrag der Einkuenfte",
                  "in den letzten 2 Jahren unter DM 240000/480000 - Bitte ueberpruefen!!!", ""});
        if (household_[J::Entfallene_sonderausgaben_10e] != 0) {
            lines({"Da der Gesamtbetrag der Einkuenfte ueber",
                   "DM 120000/240000, kein Anspruch auf Sonderaus-"});
            line_with("gaben nach Par. 10e EStG (= %10.2f DM)", J::Entfallene_sonderausgaben_10e);
        }
    }

    void rates_and_savings_bonus() {
        // Relief up to 0.99 DM is not mentioned: 0.50 prints nothing, 1.00 prints the note.
        constexpr double almost_one_mark = 0.99;
        line_if_any("Der Spitzensteuersatz betraegt                         %10.2f Prozent",
                    S::Spitzensteuersatz);
        // A bonus of 0 although savings were entered is put down to the income limit; without an
        // entry there is nothing to explain.
        lines_if(household_.both(S::Sparzulage) == 0 &&
                     household_.either(P::Arb_sparzulage, P::Arb20_sparzulage),
                 {"Arbeitnehmer Sparzulage wird nicht beruecksichtigt ",
                  " da zu verst. Einkuenfte Grenze uebersteigen"});
        if (household_[J::Sparzulage_begrenzt] != 0)
            line("Arbeitnehmer Sparzulage bis max DM 1000 beruecksichtigt!");
        if (household_[J::Soli_bemessungsgrundlage] != household_[S::Festzusetzende_est])
            line_with("Bemessungsgrundlage fuer Solidaritaetzuschag           %10.2f DM ",
                      J::Soli_bemessungsgrundlage);
        if (household_[J::Soli_milderung] > almost_one_mark)
            line_with("Solidaritaetzuschag gemildert um                       %10.2f DM", J::Soli_milderung);
    }

    void home_ownership() {
        // Both claims must come from the same person. If one spouse has the Eigenheimzulage and
        // the other the deduction under 10e, there is no warning, since they may concern different
        // properties.
        const auto claims_both = [](const Person& owner) {
            return owner[P::Ezulage] > 0 && owner[S::Sonderausgaben_10e] > 0;
        };
        if (household_[S::Eigenheimzulage] > 0) {
            line("");
            line("Eigenheimzulage: %6.2f DM                 Kinderzulage:%6.2f DM",
                 household_[S::Eigenheimzulage], household_[S::Kinderzulage]);
            line("Die Eigenheimzulage und Kinderzulage muessen Sie extra Beantragen!");
        }
        lines_if(household_[J::Schuldzinsen_warnung] == 1,
                 {caution, "***Immobilie NICHT in diesem Jahr gekauft und trotzdem",
                  "   Schuldzinsen vor dem Einzug ? Ist das richtig?"});
        lines_if(claims_both(taxpayer_) || claims_both(wife_),
                 {caution, "***Sonderausgaben und Eigenheimzulage geht NICHT", "   fuer eine Immobilie!"});
    }
};

} // namespace

void write_explanations(const Household& household, ReportWriter& writer) {
    Explanations(household, writer).write();
}

} // namespace orv::calc
