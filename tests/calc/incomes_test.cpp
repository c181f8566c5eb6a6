/*
 * Checks how each kind of income is worked out and how a couple shares the allowances. The tests
 * are tables for check, which gives each row a fresh Caller, so rows do not influence each other
 * and their order is free. A row enters a few slots and compares just the results it is about; its
 * name appears in the trace of a failure. Rows for couples start from married, because without it
 * her income is left out.
 */
#include "tests/calc/examples.h"

namespace orv {
namespace {

TEST(Incomes, Agriculture) {
    constexpr P farm = P::Land_und_forstwirtschaft;
    constexpr S allowance = S::Freibetrag_land_u_forst;
    constexpr S reduction = S::Ermaessigung_land_u_forst;
    // The couple's 4000 are shared in proportion to the profits, 30000 to 10000 giving 3000 and
    // 1000; a loss takes no share, so he then has all of it. In the loss rows the tax must be that
    // of the plain tariff: 60108 - 10000 - 108 = 50000 gives 11063. For the couple her allowance
    // uses up her profit of 1000, so 110216 - 10000 - 216 = 100000 gives twice that.
    check({
        {"over the limit",
         {{farm, 55000}},
         {{allowance, 0}, {J::Freibetrag_land_u_forst_versagt, 1}, {reduction, 1000}}},
        {"shared by income",
         married + SlotValues{{farm, 30000}, {Wife{farm}, 10000}},
         {{allowance, 3000}, {Wife{allowance}, 1000}, {reduction, 1539}, {Wife{reduction}, 1539}}},
        {"her loss",
         married + SlotValues{{farm, 30000}, {Wife{farm}, -5000}},
         {{allowance, 4000}, {Wife{allowance}, 0}}},
        {"a loss does not raise the tax",
         {{farm, -10000}, {P::Selbst_taet_einnahmen, 60108}},
         {{reduction, 0}, {S::Festzusetzende_est, 11063}}},
        {"nor does a loss greater than the spouse's profit",
         married + SlotValues{{farm, -10000}, {Wife{farm}, 1000}, {P::Selbst_taet_einnahmen, 110216}},
         {{Wife{reduction}, 0}, {S::Festzusetzende_est, 22126}}},
    });
}

TEST(Incomes, Employment) {
    constexpr S income = S::Eink_nichtselbst_taet;
    // At 300000 neighbouring single-precision values are 0.03125 apart, more than a pfennig, so
    // rounding up must not tip a whole amount to 300001. With a profession's flat rate the 500 for
    // moving are added, but the 900 for the study are not. The general 2000 stop at the wages:
    // 1500 are used there and the other 500 come off the wage replacements. Real expenses above
    // the wages leave the income at 0 and carry -2000 into the progression.
    check({
        {"pfennigs round up", {{P::W_umzug, 40000.50}}, {{P::Werbungskosten, 40001}}},
        {"less than a pfennig does not", {{P::W_umzug, 1000.005}}, {{P::Werbungskosten, 1000}}},
        {"a large whole amount gains no mark", {{P::W_umzug, 300000}}, {{P::Werbungskosten, 300000}}},
        {"a profession's flat rate",
         {{P::Besond_pausch, 3000}, {P::W_umzug, 500}, {P::Arbeitszimmer, 900}},
         {{P::Werbungskosten, 3500}}},
        {"flat rate up to the wages",
         {{P::V_arbeitslohn, 1500}, {P::W_umzug, 300}},
         {{S::Werbungskosten_abzug, 1500}, {income, 0}}},
        {"its rest off the wage replacements",
         {{P::V_arbeitslohn, 1500}, {P::Arb_hilfegelder, 2000}},
         {{S::Lohnersatz_progression, 1500}}},
        {"expenses above the wages",
         {{P::V_arbeitslohn, 3000}, {P::W_umzug, 5000}},
         {{income, 0}, {S::Lohnersatz_progression, -2000}}},
        {"pension and expense allowance",
         {{P::V_arbeitslohn, 30000}, {P::Versorgungsbezuege, 10000}, {P::Aufwandentschaed, 3000}},
         {{P::Arbeitslohn, 20000}, {income, 30000 + 600 - 4000 - 2000}}},
    });
}

TEST(Incomes, Capital) {
    constexpr P receipts = P::Kapital_einnahmen;
    constexpr S income = S::Eink_kapitalvermoegen;
    const auto couple = [=](double his, double hers) {
        return married + SlotValues{{receipts, his}, {Wife{receipts}, hers}};
    };
    // Each saver has a flat rate of 100 and an allowance of 6000, and what one leaves unused
    // passes to the other. With 13100 and 1100 she needs 1000 of her 6000, so he deducts 100 +
    // 6000 + 5000 and keeps 2000. The flat rate cannot exceed the receipts, which is why real
    // expenses of 80 against 50 still give a loss of 30.
    check({
        {"a small loss", {{receipts, 50}, {P::W_kapital_werbungskosten, 80}}, {{income, -30}}},
        {"a large loss", {{receipts, 50}, {P::W_kapital_werbungskosten, 800}}, {{income, -750}}},
        {"both covered", couple(7000, 1000), {{income, 0}, {Wife{income}, 0}}},
        {"both above", couple(7000, 8000), {{income, 900}, {Wife{income}, 1900}}},
        {"her rest passes to him", couple(13100, 1100), {{income, 2000}, {Wife{income}, 0}}},
        {"his rest passes to her", couple(1100, 13100), {{income, 0}, {Wife{income}, 2000}}},
        {"one saver has all flat rates", couple(0, 20000), {{Wife{income}, 7800}}},
    });
}

TEST(Incomes, RentPensionsAndOthers) {
    const auto pension = [](double age) {
        return SlotValues{{P::Renten2_wied_bezuege, 10000}, {P::Alter2_erste_rentenbezug, age}};
    };
    // The flat rate of 42 DM for each of the 50 square metres replaces the other expenses of 500,
    // but not the interest: 9000 - 1000 - 2100 = 5900. A pension's age loses its fraction, so 65.9
    // reads the 27 % of age 65, and ages outside the table take its nearest end. The flat 200 stop
    // at zero, while real expenses of 250 may go below it.
    check({
        {"flat rate by living space",
         {{P::Ksonst_mieteinnahmen, 9000},
          {P::Kverm_schuldzinsen, 1000},
          {P::Kwerb_sonst_mietein, 500},
          {P::Kwohnungsflaeche, 50},
          {P::Kpauschale_gewaehlt, 1}},
         {{S::Eink_vermietung, 5900}}},
        {"share by age", pension(65.9), {{S::Ertragsanteil_rente2, 27}, {S::Eink_sonstige, 2500}}},
        {"beyond the table", pension(120), {{S::Ertragsanteil_rente2, 2}}},
        {"a negative age", pension(-3), {{S::Ertragsanteil_rente2, 73}}},
        {"an entered share", pension(65) + SlotValues{{P::Renten2_ertrag, 50}}, {{S::Eink_sonstige, 4800}}},
        {"the flat rate makes no loss", {{P::Kr_wied_bezuege_keine_renten, 150}}, {{S::Eink_sonstige, 0}}},
        {"expenses do",
         {{P::Kr_wied_bezuege_keine_renten, 150}, {P::W_wied_bezuege_werb, 250}},
         {{S::Eink_sonstige, -100}}},
    });
}

TEST(Incomes, Total) {
    // The foreign amounts make 900 + 101 = 1001, an odd sum. One half rounds up to 501 and the
    // other is 500, so that the two still add up to the 1001 taken off the total.
    check({
        {"an unmarried case counts none of her income, and keeps it",
         {{Wife{P::Gewerbe_gewinn}, 5000}, {Wife{P::E_wied_bezuege_einnahmen}, 700}},
         {{S::Gesamtbetrag_einkuenfte, 0}, {Wife{P::Gewerbe_gewinn}, 5000}}},
        {"foreign tax deducted",
         married + SlotValues{{P::Wahl_par34c, 2},
                              {P::Ausl_eink_kein_d_a_steuer, 900},
                              {P::Ausl_steuer_par34c, 101}},
         {{S::Ausl_steuer_abzug, 501},
          {Wife{S::Ausl_steuer_abzug}, 500},
          {S::Gesamtbetrag_einkuenfte, -1001}}},
    });
}

} // namespace
} // namespace orv
