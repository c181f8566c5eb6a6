/*
 * Runs four whole cases from the entries to the final balance, so that a wrong amount in the chain
 * also shows in the sums after it. Each test fills a Caller, calls compute and hands the expected
 * slots to expect_values, which allows 0.005 either way. Entries changed after a compute need
 * another one, as in the second test. Wife{...} addresses the wife's array, which also holds some
 * amounts of the household, such as the second tax calculation in the family's case.
 */
#include "tests/calc/examples.h"

namespace orv {
namespace {

// The 1996 tariff below 55728 DM is (86.63 y + 2590) y, with y = (table amount - 12042) / 10000.

TEST(WholeHousehold, SingleEmployee) {
    // The work expenses of 3080 and 419.50 make 3499.50 and count as 3500, since they round up to
    // whole marks. The premiums of 12000 and 200 lie far above the 3915 that can be deducted, so
    // the ceiling decides and not the amounts paid.
    Caller caller({{P::Religion, 1},
                   {P::V_arbeitslohn, 60000},
                   {P::Summe_fahrt_zur_arbeit, 3080},
                   {P::W_fachlit, 419.50},
                   {P::An_sozialvers, 12000},
                   {P::Haftpflichtversicherung, 200},
                   {P::Sparguthaben, 7000},
                   {P::Sonstige_spenden, 300},
                   {P::Krankheit, 4000},
                   {P::Lohnsteuer, 12500},
                   {P::Ev_lohn_kirchensteuer, 990},
                   {P::Solidaritaetszuschlag, 937.50}});
    caller.compute();
    // The amounts build on each other: 57400 - 1290 - 3915 - 556 = 51639, and less 700 that is
    // 50939. The tariff works in steps of 54 DM, so 50939 falls to 943 * 54 = 50922. Church tax is
    // 9 % and the Soli 7.5 % of the 11379.
    expect_values(caller, {
                              {S::Eink_nichtselbst_taet, 56500}, // 60000 - 3500
                              {S::Eink_kapitalvermoegen, 900},   // 7000 - 100 - 6000
                              {S::Gesamtbetrag_einkuenfte, 57400},
                              {S::Sonderausgaben, 1290},       // church tax and donations
                              {S::Vorsorgeaufwendungen, 3915}, // no Vorwegabzug left; 2610 + 1305
                              {S::Aussergew_belastungen, 556}, // 4000 - 6 % of 57400
                              {S::Einkommen, 51639},
                              {S::Haerteausgleich, 700}, // 1600 - 900
                              {S::Zu_verst_einkommen, 50939},
                              {S::Festzusetzende_est, 11379}, // at 50922: 2926.817 * 3.888
                              {S::Kist_ev, 1024.11},
                              {J::Soli, 853.425},
                              {S::Abschlusszahlung, -1170.965}, // -1121 + 34.11 - 84.075
                          });
}

// Her own entries count only in a married case; her array's household slots count in every case.
TEST(WholeHousehold, ASinglePersonsCaseTakesNoneOfTheWifesOwnEntries) {
    Caller caller({{P::V_arbeitslohn, 10000},
                   {Wife{P::V_arbeitslohn}, 40000},
                   {Wife{P::An_sozialvers}, 8000},
                   {Wife{P::Krankenversicherung}, 2000},
                   {Wife{P::Gewerbe_gewinn}, 5000},
                   {Wife{P::Sparguthaben}, 10000},
                   {Wife{P::Lohnsteuer}, 5000},
                   {Wife{P::Koerperbeh_prozent}, 100},
                   {Wife{P::Kinder}, 1},
                   {Wife{P::Korpbeh_1kind}, 50}});
    caller.compute();
    // The last two rows show that compute passes over her entries without clearing them. The
    // second half of the test depends on this, as it does not enter them again.
    expect_values(caller, {
                              {S::Gesamtbetrag_einkuenfte, 8000}, // 10000 - 2000
                              {Wife{S::Eink_nichtselbst_taet}, 0},
                              {Wife{S::Eink_gewerbebetrieb}, 0},
                              {J::Versicherungsbeitraege, 0},
                              {S::Gezahlte_lohnsteuer, 0},
                              {S::Pauschbetrag_behinderung, 1110}, // the third child's 50 %
                              {S::Halbe_kinderfreibetraege, 1},
                              {Wife{P::V_arbeitslohn}, 40000},
                              {Wife{P::Krankenversicherung}, 2000},
                          });

    // One changed entry turns the same Caller into a married case, so nothing from the first run
    // may linger. Her capital of 10000 stays below 200 + 12000 and adds nothing to the total. Her
    // premiums now count with 8000 + 2000, and her own 2760 joins the child's 1110.
    caller.set({{P::Familienstand, 2}});
    caller.compute();
    expect_values(caller, {
                              {Wife{S::Eink_nichtselbst_taet}, 38000},
                              // her capital less the couple's 200 and both savers' allowances
                              {S::Gesamtbetrag_einkuenfte, 8000 + 38000 + 5000},
                              {J::Versicherungsbeitraege, 10000},
                              {S::Gezahlte_lohnsteuer, 5000},
                              {S::Pauschbetrag_behinderung, 1110 + 2760},
                          });
}

TEST(WholeHousehold, FamilyWithTheirOwnHome) {
    Caller caller(family_case());
    caller.compute();
    // For a couple the tariff takes half the income, steps it down and doubles the tax: 72770 / 2
    // = 36385 becomes 36342, and 2 * 6805 = 13610. Her slots for taxable income and tax hold a
    // second calculation on 12528 DM less. Church tax and Soli follow from its 7706, not from the
    // 11410 that is due: 8 % is 616.48, half for each church, and 7.5 % is 577.95.
    expect_values(caller,
                  {
                      {S::Summe_einkuenfte, 71800}, // 80000 - 4200, and a rental loss of 4000
                      {Wife{S::Summe_einkuenfte}, 28000},
                      {S::Sonderausgaben, 1200},
                      {S::Vorsorgeaufwendungen, 7830}, // 5220 + 2610
                      {S::Sonderausgaben_10e, 18000},  // 6 % of 250000 + 100000 / 2
                      {S::Zu_verst_einkommen, 72770},
                      {S::Tarifliche_est, 13610},     // twice 2800.510 * 2.43
                      {S::Festzusetzende_est, 11410}, // less 2000 Baukindergeld and half the party donation
                      {Wife{S::Zu_verst_einkommen}, 60242},
                      {Wife{S::Festzusetzende_est}, 7706}, // twice 2746.245 * 1.8036, less 2200
                      {S::Kist_ev, 308.24},                // half of 8 % of 7706
                      {S::Kist_rk, 308.24},
                      {J::Soli, 577.95},
                      {Wife{S::Sparzulage}, -94},
                      {S::Abschlusszahlung, -4739.57}, // -3590 - 583.52 - 472.05 - 94
                  });
}

TEST(WholeHousehold, WidowedPensioner) {
    Caller caller({{P::Witwensplitting, 1},
                   {P::Religion, 0},
                   {P::Ag_sozialvers, 0},
                   {P::V_arbeitslohn, 40000},
                   {P::Versorgungsbezuege, 40000},
                   {P::Renten_wied_bezuege, 12000},
                   {P::Alter_erste_rentenbezug, 65},
                   {P::Sonst_mieteinnahmen, 6000},
                   {P::Krankenversicherung, 3000},
                   {P::Koerperbeh_prozent, 50},
                   {P::Lohnsteuer, 1000},
                   {P::Vor_einkommensteuer, 400}});
    // Dates are texts and are set apart from the numbers, but still before compute. Born in 1925,
    // he is past the 64 years that § 24a EStG asks for, and the relief of 2400 below rests on
    // that.
    caller.set_text(T::Alter_em, "15.03.25");
    caller.compute();
    // 32000 + 3040 + 6000 - 2400 = 38640. Witwensplitting halves and doubles as for a couple:
    // 32886 / 2 = 16443 becomes 16416, and twice 1149 is 2298. With 1400 already paid, 898 and the
    // Soli of 172.35 remain.
    expect_values(caller, {
                              {S::Eink_nichtselbst_taet, 32000},  // 40000 - 6000 - 2000
                              {S::Eink_sonstige, 3040},           // 27 % of 12000, less 200
                              {S::Altersentlastungsbetrag, 2400}, // 40 % of the rent
                              {S::Gesamtbetrag_einkuenfte, 38640},
                              {S::Vorsorgeaufwendungen, 4428}, // the reduced lump sum, doubled
                              {S::Zu_verst_einkommen, 32886},  // also less 216 and 1110
                              {S::Festzusetzende_est, 2298},   // twice 2627.891 * 0.4374
                              {J::Soli, 172.35},
                              {S::Abschlusszahlung, 1070.35},
                          });
}

} // namespace
} // namespace orv
