/*
 * Checks the printed tax report, the listing of entered values and the writer that lays out and
 * delivers their lines. All tests but the one on ReportWriter go through Caller, which takes slot
 * values and texts and returns lines; joined makes one string of these, so that an expected
 * passage can span several lines. One complete family report fixes the columns. For rarer lines
 * and notes a small base case is compared with the same case plus a few entries, and Passages,
 * squeezed_report and expect_passages do this with runs of blanks reduced to one.
 */
#include "calc/report/report_writer.h"
#include "tests/calc/examples.h"

#include <algorithm>
#include <clocale>
#include <sstream>

namespace orv {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

// Ends the last line with a newline too, so an expected passage may close with one even at the end
// of the report. No lines at all give an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

/// The figures are those of household_test.cpp. Rules and a closing "!" end at column 73.
constexpr std::string_view family_report = R"(
Einkuenfte                                  Stpfl/Ehemann        Ehefrau
-------------------------------------------------------------------------
Bruttoarbeitslohn                                 80000           30000
 - Werbungskosten/Pauschbetrag                     4200            2000
                                        ---------------------------------
Nichtselbst. Taetigkeit                           75800           28000
Verm. und Verpachtung                             -4000               0
-------------------------------------------------------------------------
Summe der Einkuenfte                              71800           28000
-------------------------------------------------------------------------
Gesamtbetrag der Einkuenfte                       99800
-Sonderausgaben/Unbeschr. ohne Spenden             1200
-Vorsorgeaufwendungen                              7830
-Sonderausgaben 10e EstG                          18000               0
-------------------------------------------------------------------------
Einkommen                                         72770
-------------------------------------------------------------------------
Zu versteuerndes Einkommen                        72770
Einkommensteuer laut Splitting
   (  72684.00 *      18.72)                      13610.00
-------------------------------------------------------------------------
Tarifliche ESt.                                   13610
-Abzug nach P.34f (Baukindergeld)                  2000
-Ermaess P.34G (Spenden)                            200
-------------------------------------------------------------------------
Festzusetzende ESt                                11410
Festzusetzende KiSt ev                              308.24
Festzusetzende KiSt rk                              308.24
Ab- und Anrechnung :
Festzusetzende ESt                                11410
-------------------------------------------------------------------------
Verbleiben                                        11410
-Lohnsteuer                                       15000
-------------------------------------------------------------------------
Verbleibt ESt                                     -3590
-------------------------------------------------------------------------
 Kirchensteuer                                      ev                 rk
Festgesetzte                                        308.24          308.24
-Lohn-KiSt                                          500             700
-------------------------------------------------------------------------
Verbleiben                                         -191.76         -391.76
Zusammen                                           -583.52
 Solid.Zuschlag.                                    577.95
-------------------------------------------------------------------------
-Solidarit.Zusch.                                  1050
-------------------------------------------------------------------------
Zu zahlender Sol.Zusch.                            -472.05
 Arbeitnehmer Sparzulage (wird ausgezahlt)            0             -94
Zusammen                                          -4739.57
                                                ==========================
Erstattungsbetrag:                                 4739.57 DM


**Erlaeuterungstexte **


An Vorsorgeaufwendungen wurden beruecksichtigt:   24000

Berechnung des Vorsorge Hoechstbetrages P.10 Abs.3 EStG
Versicherungsbeitraege:    24000.00
Vorwegabzug:  12000.00
-Kuerzung  :  17600.00
Verbleiben :      0.00
-Verbleiben:                   0.00            0.00
Verbleiben :               24000.00
Zusammen:                  24000.00
Hoechstbetrag:              5220.00         5220.00
Verbleiben :               18780.00
Haelftiger Hoechstbetrag:   2610.00         2610.00

Hoechstbetrag:                                     7830

Berechnung des Vorsorge Pauschbetrages P.10c EStG
Arbeitslohn: 110000.00
Bem.Grundl.(Max.20 Proz.):  22000.00
Vorwegabzug:  12000.00
-Kuerzung  :  17600.00
Verbleiben :      0.00
-Anzusetz. :                    0.00             0.00
Verbleiben :                22000.00
-Anzusetz. :                 5220.00          5220.00
Verbleiben :                16780.00
Anzusetz.  :                                  2610.00
Pauschbetrag:                                 7830.00

Vorsorgepauschale/-Pauschbetrag (Abgerundet):      7830

Zu versteuerndes Einkommen:      72770.00 DM
Kinderfreibetrag:             -  12528.00 DM
Zu verst. Eink. (KiSt,Solid):    60242.00 DM
                              ___________________
(Steuer Proz.: 16.46) Steuer:     9906.00 DM
Festzusetzende Einkommensteuer    7706.00 DM
Solidaritaetszuschlag:             577.95 DM
Kirchensteuer                      616.48 DM

Kindergeld Erhalten: 4800.00 DM   Kindergeld zustehend: 4800.00 DM/Jahr
Ihre Steuer mit Kinderfreibetrag (Inkl Kindergeld):    14706.00 DM/Jahr
Ihre Steuer ohne Kinderfreibetrag :                    13610.00 DM/Jahr
Die Differenz:                                         -1096.00 DM,
Fuer Sie ist das Kindergeld um DM                       1096.00 guenstiger

Das vom Programm beruecksichtigte Baukindergeld muss
extra beantragt werden.
Maximal abziehbare Spenden:                               4990.00 DM
Der Spitzensteuersatz betraegt                              29.20 Prozent
Bemessungsgrundlage fuer Solidaritaetzuschag              7706.00 DM
)";

// The whole text is compared, so a changed column, blank or rounding shows up here first. The
// figures hang together: 71800 + 28000 = 99800, less 1200, 7830 and 18000 is 72770. The tax of
// 13610 less 2000 and 200 is 11410, and less the 15000 already paid it is -3590. With -583.52 of
// church tax, -472.05 of solidarity surcharge and -94 of savings bonus the sum is -4739.57,
// printed without its sign as a refund. Whoever changes one figure has to follow it through the
// lines below.
TEST(Report, OfAFamilyIsTheSameUnderAGermanLocale) {
    // glibc looks for locales in the directory named by LOCPATH, so this has to come before the
    // first setlocale.
    setenv("LOCPATH", ORVANTA_LOCALE_DIR, 1);
    // The German locale would bring a decimal comma and German month names into text formatted by
    // the C library; the report has to keep the point and the English names. "C" comes last, which
    // leaves the process in that locale for the tests that follow.
    for (const char* locale : {"de_DE.UTF-8", "C"}) {
        // setlocale returns null and leaves the old locale in force when it cannot find the new
        // one. Without this check the German round would pass without having tested anything
        // German.
        ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr);
        std::vector<std::string> lines = Caller(family_case()).report();
        // The first line holds a date, so it is matched by a pattern and not compared with a fixed
        // text.
        EXPECT_THAT(
            lines.front(),
            testing::MatchesRegex("Steuerberechnung fuer 1996 <Orvanta>  "
                                  "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [0-3][0-9] [0-9]{4}"));
        // Only the dated line goes. The line break that opens the expected text stands for the
        // empty second line, where a tax number would be.
        lines.erase(lines.begin());
        EXPECT_EQ(joined(lines), family_report);
    }
}

// The first two lines carry the name and the tax number as typed by the user, so this is about odd
// input: separators, a percent sign, overlong names and the placeholder "_".
TEST(Report, Header) {
    const auto header = [](const char* name, const char* tax_number) {
        Caller caller;
        caller.set_text(T::User_name, name);
        caller.set_text(T::Steuernummer, tax_number);
        const std::vector<std::string> lines = caller.report();
        // The second line exists even without a tax number, so taking index 1 is valid in all
        // three cases below.
        return lines[0] + '\n' + lines[1];
    };
    // The "%d" has to come out as typed, which shows that the number is not used as a format
    // string. A name with a single "@" keeps it.
    EXPECT_THAT(header("Muster@Hans", "12/345%d"),
                ContainsRegex("> Muster@Hans .*\n  Steuernummer: 12/345%d$"));
    // With two "@" the first becomes a blank and the text ends after 20 characters: "Mustermann",
    // a blank and "Maximilia". The pattern ends in a line break, so the line of the tax number
    // must be empty.
    EXPECT_THAT(header("Mustermann@Maximilian@Karl", ""), ContainsRegex("> Mustermann Maximilia [A-Z].*\n$"));
    // A lone "_" counts as nothing entered: the two blanks stand around an empty name, and the
    // second line stays empty as it does for "".
    EXPECT_THAT(header("_", "_"), ContainsRegex(">  [A-Z].*\n$"));
}

// Compares with the exact columns, unlike the tests on Passages further down. A passage has to
// appear with the extra entries and be missing without them, so a line that is printed in any
// event fails as well.
TEST(Report, ShowsALineOnlyWhereItApplies) {
    // 20108 is chosen to give a taxable income of 20000, which keeps the expected figures easy to
    // follow. A loss of 21108 against it leaves the 1000.00 for 1994 and 1995, and a loss of 21000
    // carried forward leaves 1000.00 over the 20000.
    const SlotValues income{{P::Selbst_taet_einnahmen, 20108}};
    const std::string plain = joined(Caller(income).report());
    // Some figures can be worked out by hand. The 402 is 2 % of 20108, and 4021.60 is 20 % of it.
    // For income over several years, 11063 and 2110 are the tariff on 50000 and 20000, and three
    // times their difference is 26859. The rate of 22.1481 is 11063 on the table amount 49950,
    // applied to 19980. In "Ber\201cksichtigungsfaehig" the octal escape stands for one byte and
    // ends after three digits; a hexadecimal one would take in the "c" that follows.
    const std::pair<SlotValues, const char*> cases[] = {
        {{{P::Kapital_einnahmen, 500}},
         " - Sparer-Freibetrag/Werb.                          400               0\n"},
        {{{P::Renten_wied_bezuege, 1000}},
         " -Freibetrag                                        200               0\n"},
        {{{P::Sonstige_spenden, 300}},
         " Sonstige Spenden:                     300\n-Beruecksichtigte Spenden:  "},
        {{{P::Kinder, 1}, {P::Aufw_hoehe, 1000}}, "  Zumutbar (fuer Kinderbetr)  :        402\n"},
        {{{P::Kinder, 1}, {P::Aufw_hoehe, 1}}, "  Ber\201cksichtigungsfaehig     :        480\n"},
        {{{P::Doppel_steuerfrei, 30000}}, " laut Progressionsvorbehalt\n   (  19980.00 *  22.1481"},
        {{{P::Entschaedigungen, 5000}},
         " Ermaessigte Steuer Par.34 bis 2 Mio\n   (   4989.00 *       5.28)   "},
        {{{P::Mehrj_taet, 90000}, {P::Ag_sozialvers, 0}, {P::Selbst_taet_einnahmen, 24322}},
         "   (  11063     -    2110   ) * 3                 26859\n"},
        {{{P::J3_verlustabzug, 21000}}, "    aus 1993:                              1000.00\n"},
        {{{P::Gewerbe_gewinn, -21108}},
         "Einkuenfte in 1994 + 1995 in Hoehe von:                           1000.00 DM\n"},
        {{{P::Unter_halt_kein_kindfr, 9000}},
         "Bei Unterhalt Opfergrenze = 20108.00 * 20.00% =    4021.60 DM erreicht\n"},
        {married + SlotValues{{P::V_arbeitslohn, 5000}, {P::Ag_sozialvers, 0}},
         "(Mischfall!!):          1000.00\n"},
        {married + children_all_year(1) + SlotValues{{P::Selbst_taet_einnahmen, 500000}},
         "Fuer Sie ist der Kinderfreibetrag um DM"},
        {{{C::Vorsorge_detailliert, 0}},
         "\nHoechstbetrag:                                        0\nVorsorgepauschale/"},
    };
    // The base case ends in an amount to pay, so it covers the counterpart of the refund in the
    // family report. Here an empty line follows the double rule, which the refund does not have.
    EXPECT_THAT(plain, HasSubstr("=\n\nErhebungsbetrag:                                   2455.50\n"));
    for (const auto& [given, text] : cases) {
        // The extra entries come second in the sum, since some cases enter their own
        // Selbst_taet_einnahmen beside the 20108 of the base case.
        EXPECT_THAT(joined(Caller(income + given).report()), HasSubstr(text));
        // Guards against an expected text so general that the base case prints it too; such a case
        // would prove nothing about its entries.
        EXPECT_THAT(plain, Not(HasSubstr(text)));
    }
}

/// What is entered beside a taxable income of 20000 DM, and the passages that it brings into the report.
struct Passages {
    // Numeric entries only, added to the base income by squeezed_report. Texts such as dates
    // cannot go in here and have their own member.
    SlotValues given;
    // Looked for one by one, so their order does not matter and other lines may lie between them.
    // Lines that have to follow each other directly belong in one text, joined by "\n".
    std::vector<const char*> texts;
    // Empty by default, as few examples need a date, for instance one of birth for the age relief.
    std::vector<std::pair<T, const char*>> dates = {};
};

/// With single blanks, since the tests above hold the columns in place.
std::string squeezed_report(const Passages& example) {
    // A fresh Caller for each report, so no entry of one example can reach the next.
    Caller caller(SlotValues{{P::Selbst_taet_einnahmen, 20108}} + example.given);
    // Dates have to be in place before report() is called, as its lines depend on them.
    for (const auto& [slot, date] : example.dates)
        caller.set_text(slot, date);
    std::string text = joined(caller.report());
    // True only for two blanks. Line breaks never match, so empty lines survive and no two lines
    // run together.
    const auto both_blank = [](char left, char right) { return left == ' ' && right == ' '; };
    // unique keeps the first blank of a run and moves the rest of the text forward; erase then
    // cuts off what is left over at the end. An indented line therefore still starts with one
    // blank, which is why many expected passages do so too.
    text.erase(std::unique(text.begin(), text.end(), both_blank), text.end());
    return text;
}

// Holds every text against two reports: it must be in that of its example and must not be in that
// of the base income alone. A failed expectation does not stop the loop, so one run shows all
// passages that differ.
void expect_passages(const std::vector<Passages>& examples) {
    // An empty Passages adds nothing, which leaves the base income of 20108. It is computed once,
    // as it is the same for all examples.
    const std::string plain = squeezed_report({});
    for (const Passages& example : examples) {
        const std::string report = squeezed_report(example);
        for (const char* text : example.texts) {
            EXPECT_THAT(report, HasSubstr(text));
            EXPECT_THAT(plain, Not(HasSubstr(text)));
        }
    }
}

// Entries that few people have, several to an example where their lines do not disturb each other.
// Amounts are chosen so that a mixed-up slot shows: in the example of prepaid taxes the entries
// run from 10 to 70 and none occurs twice.
TEST(Report, ItemisesTheRarerAmounts) {
    // Totals tie the lines together. Other income is 730 + 400 - 250 + 90 - 30 = 940. Of 7000 from
    // capital, 100 for expenses and 6000 of allowance leave 900. Pensions of 10000 are part of the
    // 30000 of wages, so 20000 remain as gross pay. Illness costs of 3000 less 1005, which is 5 %
    // of 20108, give 1995. The tax of 2110 less 10 and 20 is 2080 before the prepayment of 30.
    // Whole amounts print without decimals, others with two, as 200.5 does with 200.50.
    expect_passages({
        {{{P::Land_und_forstwirtschaft, 3000}},
         {"Land u. Forstwirt. 3000 0\nSelbst. Taetigkeit 20108 0\n",
          "-Freibetrag fuer Land und For. 2000 0\n", "-L&F Par 34e Steuerabzug 112.56 0\n"}},
        {{{P::Gewerbe_gewinn, 300000}, {P::Selbst_taet_einnahmen, -100000}},
         {"Gewerbebetrieb 300000 0\n", "Entlastung fuer Gewerbliche Taet P.32c 5384\n"}},
        {{{P::V_arbeitslohn, 30000},
          {P::Versorgungsbezuege, 10000},
          {P::Aufwandentschaed, 3000},
          {P::Steuerfreilohn, 700},
          {P::Mehrj_taet, 900}},
         {"Bruttoarbeitslohn 20000 0\nVersorgungsbezuege 10000 0\nAufwandsentschaedigungen 600 0\n",
          "Arbeitslohn ohne Steuerabzug 700 0\nMehrjaehrige Taetigkeit 900 0\n",
          " Versorgungs-Freibetrag 4000 0\n", "-Mehrjaehrige Taetigkeit 900 0\n",
          "Steuer auf mehrj.Taet P.34 Abs.3 EStG\n"}},
        {{{P::Kapital_einnahmen, 7000}},
         {"Kapitalvermoegen Einnahmen 7000 0\n - Werbungskosten/Pauschbetrag 100 0\n",
          "Kapitalvermoegen 900 0\n"}},
        {{{P::Renten_wied_bezuege, 1000},
          {P::Kr_wied_bezuege_keine_renten, 400},
          {P::W_wied_bezuege_werb, 250},
          {P::E_wied_bezuege_einnahmen, 90},
          {P::Ew_wied_bezuege_einn_werb, 30}},
         {"Rentenertrag 730 0\nWiederkehr. Einn. 400 0\n -Wiederkehr. Werb. 250 0\n",
          "Sonstige Einn. 90 0\n -Sonstige Werb. 30 0\n", "Sonstige 940 0\n"}},
        {{{P::Arbpl_schaffen, 300}, {P::Ausl_steuer_par34c, 200}},
         {"-Altersentlastungsbetrag 3720 0\n-Ausbildungsplatzabzugsbetrag 300 0\n-Ausl. Steuer P.34c 200 0\n"},
         {{T::Alter_em, "01.01.30"}}},
        {{{P::Besonders_foerderungsw_sp, 400}, {P::Polit_part_spenden, 100}},
         {" Besonders foerderungsw. Spenden: 400\n Spenden an polit. Parteien: 100\n"}},
        {{{P::Krankheit, 3000}},
         {"Par.33: 3000\n -zumutbare Belastung : 1005\n Aussergew. Belastungen Par.33: 1995\n",
          "-Aussergew. Belastung insgesamt 1995\n"}},
        {{{P::Kinder, 2}, {P::Aufw_anz_kinder_a, 2}, {P::Aufw_hoehe, 100}},
         {" Kinderbetr. Pausch. Berechnung:\n Eingegeben : 100\n",
          " mindestens Kinderbetr.Pausch: 960\n hoechstens Hoechstbetrag : 6000\n"}},
        {{{P::Unter_halt_kein_kindfr, 9000}},
         {" Aussergew.Belastungen Par.33a: 4022\n-Aussergew. Belastung insgesamt (Opfergrenze) 4021.60\n"}},
        {{{P::Koerperbeh_prozent, 50},
          {P::Hilflos_pflege, 2},
          {P::Hausw_besch, 700},
          {P::J1_verlustabzug, 50}},
         {"-Pauschbetrag fuer Koerperbeh./Hinterbliebene 1110\n-Pauschbetrag fuer Pflege von Hilflosen 900\n",
          "-Hauswirtsch. Beschaeftigungsverhaeltnis 700\n-Verlustabzug 50\n"}},
        {{{P::Kinder, 1}, {P::Steuerklasse, 2}, {P::Selbst_taet_einnahmen, 1000}},
         {"-Haushaltsfreibetrag 5616\n-Haerteausgleich 600\n"}},
        {{{P::Selbst_taet_einnahmen, 6000108}, {P::Entschaedigungen, 6000000}},
         {" Ermaessigte Steuer Par.34,2 bis 5 Mio\n (2999985.00 * 35.08) "}},
        {{{P::D_ausl_eink_kein_doppelb, 10000},
          {P::Ausl_eink_kein_d_a_steuer, 300},
          {P::Vermoegensw_argbg, 70}},
         {"-Ausl.Steuer P.34c ESTG 300 0\n-Ermaess P.14 VermgB 70\n"}},
        {{{P::Vor_kapitalertrsteuer, 10},
          {P::Vor_koerperschsteuer, 20},
          {P::Vor_einkommensteuer, 30},
          {P::Vor_ev_kirchensteuer, 40},
          {P::Vor_rk_kirchensteuer, 50},
          {P::Vor_solidaritaet, 60},
          {P::Kapital_solidarit, 70}},
         {"-Kapitalertragsteuer 10\n-Anr. KoerperschaftSt. 20\n", "Verbleiben 2080\n-Vorausgez. ESt 30\n",
          "-Voraus-KiSt 40 50\n", "-Vorausgez. Sol.Zusch. 60\n-Kapitaleink.Sol.Zusch. 70\n"}},
        {{{P::Vor_kapitalertrsteuer, 300.25}, {P::Vor_koerperschsteuer, 200.5}, {P::Lohnsteuer, 8000.01}},
         {"-Kapitalertragsteuer 300.25\n-Anr. KoerperschaftSt. 200.50\n", "-Lohnsteuer 8000.01\n"}},
    });
}

// The reasonable burden of 2 % of 20108 DM lessens only the other burdens, never the child-care flat
// amount; without costs the flat amount is named in a note and not deducted.
TEST(Report, TheChildCareLinesExplainTheDeduction) {
    // In the first example costs of 1 DM are raised to the flat 480, and the burden shown is 0. In
    // the second 3000 - 402 = 2598 is the whole deduction, and 480 turns up only in the note. The
    // two literals without a comma between them form one text, so the total must follow directly
    // on the line above it and no child-care line may come between.
    expect_passages({
        {{{P::Kinder, 1}, {P::Aufw_hoehe, 1}},
         {"Par.33: 480\n -zumutbare Belastung : 0\n Aussergew. Belastungen Par.33: 480\n",
          " Zumutbar (fuer Kinderbetr) : 0\n mindestens Kinderbetr.Pausch: 480\n",
          "Ber\201cksichtigungsfaehig : 480\n-Aussergew. Belastung insgesamt 480\n",
          "Par. 33 ESTG sind 480.00 DM\n an Kinderbetreuungskosten enthalten.\n mindestens Pauschbetrag = 480.00\n"}},
        {{{P::Kinder, 1}, {P::Krankheit, 3000}},
         {"Par.33: 3000\n -zumutbare Belastung : 402\n Aussergew. Belastungen Par.33: 2598\n"
          "-Aussergew. Belastung insgesamt 2598\n",
          "Par 33c Abs 4 480.00 DM\n"}},
    });
}

// Covers the explanatory notes after the figures. Where a note depends on a limit, the entry lies
// just beyond it, as with 50001 for farming or 1001 for the savings bonus.
TEST(Report, AddsEachNoteWhereItApplies) {
    // Shared by three examples: with an income of 120001, on its own, and with a purchase price
    // and a date of 1996. The same 500 DM of interest leads to a different note in each.
    const SlotValues interest_before_moving_in{{P::Selbstgen_haus, 1}, {P::S_schuldzinsen_vor_selbstn, 500}};
    // Worked figures: 20000 + 30000 gives the 50000 for the progression. A loss of 21000 exceeds
    // the 20000 by the 1000.00 carried back to 1995. The limit of 4021.60 plus the 1000 it does
    // not apply to is 5021.60. Two per thousand of 150000 is 300.00. The tax of 2110 less 110 of
    // corporation tax leaves 2000.00 for the surcharge.
    expect_passages({
        {{{P::Witwensplitting, 1}}, {"Einzelveranlagung mit Witwensplitting"}},
        {{{P::Doppel_steuerfrei, 30000}}, {"Einkommen fuer Progressionsvorbehalt: 50000\n"}},
        {{{P::Arbg_kr_kosten, 0}}, {"Stpfl/Em: der Arbeitgeber beteiligt sich nicht"}},
        {married + SlotValues{{Wife{P::Arbg_kr_kosten}, 0}},
         {"Ehefrau: der Arbeitgeber beteiligt sich nicht"}},
        {{{P::Kinder, 1},
          {P::Dez_kinder, 1},
          {P::M_aufw_anz_monate_1_kind_a, 0},
          {P::Entschaedigungen, 5000}},
         {"Tarifliche Einkommensteuer 263.00 DM\n", "(Nicht ganzjaehrig!) 522.00 DM/Jahr\n"}},
        {married + SlotValues{{Wife{P::Besond_pausch}, 1380}},
         {"Pauschbetrag fuer bestimmte Berufsgruppen\n"}},
        {{{P::Jp1_verlustabzug, 21000}, {P::Jp2_verlustabzug, 700}},
         {" 1997 noch abzugsfaehige Verluste:\n aus 1992: 0.00\n",
          "In 1995 Verlustruecktrag aus 1997 1000.00\nIn 1999 Verlustvortrag aus 1998 700.00\n"}},
        {{{P::Vor_koerperschsteuer, 20}}, {"Die Anrechnung von Koerperschaftsteuer"}},
        {{{P::F_ausbildungsfreibetraege, 2400}}, {"trotzdem Ausbildungsfreibetrag 2400.00 DM\n"}},
        {married + SlotValues{{P::Hausw_besch, 700}, {Wife{P::Hausw_monate}, 1}},
         {"Beschaeftigung max. 12 Monate.\n"}},
        {{{P::Kinder, 1}}, {"Par 33c Abs 4 480.00 DM\n", "Die Uebertragung des Kinderfreibetrags"}},
        // The count typed falls to the children of the case, of whom the half one counts whole.
        {{{Wife{P::Kinder}, 1}, {P::Aufw_anz_kinder_a, 2}, {P::Aufw_hoehe, 3000}},
         {"Par. 33 ESTG sind 2598.00 DM\n", " mindestens Pauschbetrag = 480.00\n",
          "haetten 0.50 Kind(er), beantragten aber\n Kinderbetreuungskosten fuer 1 Kind(er)."}},
        {{{P::Korpbeh_1kind, 50}}, {"Die Uebertragung der Behindertenpauschale"}},
        {{{P::Koerperbeh_prozent, 80}}, {"Die Beruecksichtigung von privaten Fahrten"}},
        {{{P::Heim_pflege, 500}}, {"Die Beruecksichtigung von Hilfe im Haushalt"}},
        {{{P::Hilflos_pflege, 1}}, {"Die Beruecksichtigung von Pfelgeaufwendungen"}},
        {{{P::Hinterbliebenenbezug, 1}}, {"Den Freibetrag fuer Behinderte und Hinterbliebene"}},
        {{{P::Entschaedigungen, 5000}}, {"zu gunsten um 11.00 DM\n gekuerzt\n"}},
        {{{P::Unter_halt_kein_kindfr, 9000}, {P::Betr_kein_opfergr, 1000}},
         {"Betrag: 5021.60 aus 9000.00\nAuf 1000.00 DM wurde die Opfergrenze nicht angewandt\n"}},
        {{{P::Sonstige_spenden, 400}, {P::Wahl_summe_loehne, 2}, {P::Summe_loehne_gehaelter, 150000}},
         {"auf 2.v.T. von 150000.00 DM\nwurde gewaehlt\nMaximal abziehbare Spenden: 300.00 DM\n"}},
        {married + SlotValues{{Wife{P::Wahl_par34c}, 2}}, {"Den Abzug der auslaendischen Steuer"}},
        {{{P::Land_und_forstwirtschaft, 50001}}, {"Land u. Forstwirtschaft, kein Freibetrag"}},
        {interest_before_moving_in + SlotValues{{P::Selbst_taet_einnahmen, 120001}},
         {"Foerderung des Wohneigentums nur", "Par. 10e EStG (= 500.00 DM)\n"}},
        {{{P::V_arbeitslohn, 50000}, {P::Bau_sparzul, 936}}, {"Sparzulage wird nicht beruecksichtigt"}},
        {{{P::V_arbeitslohn, 20000}, {P::Bau_sparzul, 1001}}, {"Sparzulage bis max DM 1000"}},
        {{{P::Verg_koerperschsteuer, 110}},
         {"zuschag 2000.00 DM\nSolidaritaetzuschag gemildert um 16.40 DM\n"}},
        {interest_before_moving_in, {"***Immobilie NICHT in diesem Jahr gekauft"}},
        {interest_before_moving_in +
             SlotValues{{P::Anschpreis, 100000}, {P::Kinderzulagek, 1}, {P::Kinder, 1}, {P::Vorkosten, 3500}},
         {"-Vorkosten bei Eigenheimzulage 3500 0\n", "Eigenheimzulage: 2500.00 DM Kinderzulage:1500.00 DM\n",
          "***Sonderausgaben und Eigenheimzulage geht NICHT"},
         {{T::Awohnherstellungsdatum, "01.02.96"}}},
    });
}

// The return value is the number of lines needed, whether or not the text was delivered. A caller
// can therefore ask for the size, make room and call again; a limit one line too small must leave
// the buffer alone.
TEST(Report, ArrivesWholeOrNotAtAll) {
    // The count includes the closing "_ENDE_" line, as the last line read below shows.
    const std::int16_t needed = Caller(family_case()).compute_with_text(false);

    Caller fitting(family_case());
    // Resized before the call, because the text is written straight into this buffer. The limit
    // passed next counts lines, not bytes.
    fitting.buffer.resize(needed * report_line_size + 1);
    EXPECT_EQ(fitting.compute_with_text(false, needed), needed);
    // Lines lie one behind the other with a zero byte after each, so they are not found at
    // multiples of report_line_size. The string is built from iterators, as a plain C string would
    // end at the first zero.
    std::istringstream text(std::string(fitting.buffer.begin(), fitting.buffer.end()));
    std::string line;
    for (int number = 0; number < needed; ++number)
        std::getline(text, line, '\0');
    // The end marker is padded like any short line: 6 characters and 67 blanks make the usual
    // width of 73.
    EXPECT_EQ(line, "_ENDE_" + std::string(67, ' '));

    Caller refused(family_case());
    // Copied before the call, to show afterwards that not even the first lines were written.
    const std::vector<char> before = refused.buffer;
    // One line short is the tightest case. The result is still the full number and not the number
    // that would have fitted.
    EXPECT_EQ(refused.compute_with_text(false, needed - 1), needed);
    EXPECT_EQ(refused.buffer, before);
}

// Tests the writer by itself, with labels and values at the edges of the layout: nothing, too
// long, and negative amounts that round to zero.
TEST(ReportWriter, CutsPadsAndNeverPrintsMinusZero) {
    calc::ReportWriter writer;
    // An empty label without amounts adds no line: the buffer starts with the next one, and the
    // total is three lines plus the end marker.
    writer.report_amount_line("");
    // The label of 60 characters is cut to 48, so it cannot push the amount out of its column.
    // -0.004 comes out as "0", without sign or decimals.
    writer.report_amount_line(std::string(60, 'x'), {}, -0.004);
    // The sign goes only if the rounded value is zero: -0.4 without decimals gives "  0", while
    // -0.006 rounds to -0.01 and keeps it. The width stays the same, with a blank in place of the
    // minus. "%02d" takes a double as well and drops its fraction, so 7.9 prints as 07.
    writer.report_line("%5.2f|%3.f|%5.2f|%02d", -0.0, -0.4, -0.006, 7.9);
    // Lines are padded to 73 characters but cut only at 79, so this one is longer than the padded
    // lines before it.
    writer.report_line(std::string(90, 'y'));
    // Filled with "#", so that the blanks and zero bytes expected below can only come from
    // deliver.
    std::string buffer(4 * report_line_size, '#');
    EXPECT_EQ(writer.deliver(buffer.data(), 4), 4);
    EXPECT_THAT(buffer, testing::StartsWith(std::string(48, 'x') + std::string(22, ' ') + "0  " + '\0' +
                                            " 0.00|  0|-0.01|07" + std::string(55, ' ') + '\0' +
                                            std::string(79, 'y') + '\0' + "_ENDE_"));
}

// Covers the layout of both sections and the three ways of showing a value: as text, as a number
// with two decimals, and as a name for a code.
TEST(Listing, NamesValuesAndCodesOfBothPersons) {
    Caller caller(married +
                  SlotValues{{Wife{P::Fahrt_zur_arbeit}, 1200}, {Wife{P::Fahrzeug}, 4}, {P::Religion, 3}});
    // Only a lone "_" stands for nothing entered; "_x" is a real text and has to be listed. The
    // line starts with a blank because this slot has no label.
    caller.set_text(T::Ds_4_ortstr, "_x");
    const std::string listing = joined(caller.listing());
    EXPECT_THAT(listing,
                testing::StartsWith("Stpfl/Ehemann:\n\nAlter_em ........................... 21.12.72\n"));
    EXPECT_THAT(listing, HasSubstr("\n ................................... _x\n"));
    // Codes with a known name show that name, as for Familienstand, whereas Religion has none and
    // prints its 3 as 3.00.
    EXPECT_THAT(listing, HasSubstr("\n\nFamilienstand ...................... Verheiratet\n"
                                   "Alter .............................. Unter_64_J\n"
                                   "Religion ...........................       3.00\n"));
    EXPECT_THAT(listing, HasSubstr("\n\n\nEhefrau:\n\nFamilienstand"));
    // The vehicle code 4 was entered for the wife together with a distance to work. Without such a
    // distance the next test expects no vehicle line.
    EXPECT_THAT(listing, HasSubstr("\nFahrzeug ........................... Fahrrad\n"));
}

// The listing has to pass over slots without meaning in the case at hand, even if they hold a
// value.
TEST(Listing, LeavesOutWhatMeansNothing) {
    // The same number 4711 goes into three slots that must not be listed, so one pattern finds any
    // of them. The wife's is among them because this case is not married.
    Caller caller({{P::Vorjahr_einheitswert, 4711}, {Wife{P::Gewerbe_gewinn}, 4711}});
    caller.set_text(T::Reserviert, "4711");
    caller.set_text(T::Steuernummer, "_");
    // Also excludes months, countries and vehicles, which are of use only beside a child,
    // supported person or distance. The blank after "Fahrzeug" keeps the pattern from matching
    // longer names.
    EXPECT_THAT(caller.listing(),
                Not(Contains(ContainsRegex("4711|Steuernummer|Ehefrau:|Monate_|Fahrzeug |U_land|U_monate"))));
    // Added to the same Caller, so the lines that now appear are due to these three entries.
    // Neither the 12 months nor "Inland" is typed in here.
    caller.set({{P::Kinder, 1}, {P::Aufw_anz_kinder_a, 1}, {P::Unter_halt_kein_kindfr, 1}});
    EXPECT_THAT(caller.listing(), IsSupersetOf({"Monate_14kind ......................      12.00",
                                                "U2_land ............................ Inland"}));
}

} // namespace
} // namespace orv
