/*
 * Checks the assessment from child benefit and allowances through tariff tax and relief to
 * credits, surcharge, church tax and savings bonus. Each row handed to check pairs the slots to
 * enter with the slots expected after the run. Helpers such as taxable add back flat deductions,
 * so that the taxable income lands on a point of the tariff whose tax is known.
 */
#include "tests/calc/examples.h"

namespace orv {
namespace {

/// A single person's case with nothing but the flat special expenses.
SlotValues taxable(double amount) {
    // Adds back the 108 DM that will be deducted: taxable(50000) enters 50108 and is taxed on
    // 50000.
    return {{P::Selbst_taet_einnahmen, amount + 108}};
}

TEST(Children, BenefitAndAllowances) {
    // The first two children bring 200 DM a month each, the third 300 and those after it 350, and
    // half a child gets half the rate of its place: 4.5 give 200 + 200 + 300 + 350 + 175 = 1225.
    const auto january = [](double children, double benefit) {
        return Example{"one month", {{P::Jan_kinder, children}}, {{S::Kindergeld_jahr, benefit}}};
    };
    // The yearly allowance of 6264 DM is shared out by month, so November and December leave 6264
    // * 2 / 12 = 1044.
    check({january(0.5, 100),
           january(0.7, 0),
           january(1.7, 300),
           january(2.5, 550),
           january(3, 700),
           january(4.5, 1225),
           january(-2, 0),
           {"more than can be counted down", {{P::Jan_kinder, 2e9}}, {{S::Kindergeld_jahr, 2147483647}}},
           {"all year",
            children_all_year(2),
            {{S::Kindergeld_jahr, 4800}, {J::Kinderfreibetrag_anteilig, 12528}}},
           {"born in November",
            {{P::Nov_kinder, 1}, {P::Dez_kinder, 1}},
            {{S::Kinderfreibetrag, 6264}, {J::Kinderfreibetrag_anteilig, 1044}}}},
          &Caller::count_children);
}

TEST(TaxableIncome, Allowances) {
    // The base of two rows that differ in one slot: with Witwensplitting a tariff factor of 2
    // replaces the allowance of 5616.
    const SlotValues single_parent{{P::Kinder, 1}, {P::Steuerklasse, 2}};
    check({
        {"small side income", {{P::Gewerbe_gewinn, 700}}, {{S::Haerteausgleich, 700}}},
        {"too much of it", {{P::Gewerbe_gewinn, 1700}}, {{S::Haerteausgleich, 0}}},
        {"single parent", single_parent, {{S::Haushaltsfreibetrag, 5616}, {S::Tariffaktor, 1}}},
        {"widowed parent",
         single_parent + SlotValues{{P::Witwensplitting, 1}},
         {{S::Haushaltsfreibetrag, 0}, {S::Tariffaktor, 2}}},
    });
}

// The basic table has 2110 at 19980, 11063 at 49950 and 30743 at 99954.
TEST(TariffTax, SpecialRates) {
    // Exempt income only raises the rate: 20000 + 30000 falls on the step at 49950, 11063 / 49950
    // is 22.148 %, and that rate on the step at 19980 gives 4425. For the half rate, 30743 / 99954
    // / 2 is cut to 15.378 %, which on 49997 DM adds 7688. Pay for several years costs three times
    // the rise in tax that a third of it causes.
    check({
        {"progression proviso",
         taxable(20000) + SlotValues{{P::Doppel_steuerfrei, 30000}},
         {{J::Progressionssatz, 22.148},
          {S::Steuer_laut_tabelle, 0},
          {S::Tarifliche_est, 4425},
          {J::Tarifliche_est_anteilig, 4425}}},
        {"half rate",
         taxable(100000) + SlotValues{{P::Entschaedigungen, 50000}},
         {{J::Ausserord_satz_unten, 15.378},
          {J::Ausserord_beguenstigt, 49997},
          {S::Tarifliche_est, 11063 + 7688}}},
        {"both bands",
         taxable(7000000) + SlotValues{{P::Entschaedigungen, 6000000}},
         {{J::Ausserord_beguenstigt, 4999949},
          {J::Ordentliches_einkommen, 1999998},
          {J::Ausserord_satz_oben, 35.1147}}},
        {"pay for several years",
         {{P::Mehrj_taet, 90000},
          {P::Ag_sozialvers, 0},
          {P::Selbst_taet_einnahmen, 20000 + 2000 + 108 + 2214}},
         {{S::Zu_verst_einkommen, 20000}, {S::Steuer_mehrj_taet, 3 * (11063 - 2110)}}},
        {"marginal rate", taxable(149958), {{S::Spitzensteuersatz, 51.5}}},
        {"no marginal rate yet", taxable(12096), {{S::Spitzensteuersatz, 0}}},
    });
}

TEST(TariffTax, TradeRelief) {
    constexpr S relief = S::Entlastung_gewerbe;
    const auto trade = [](double profit, double rent) {
        return SlotValues{{P::Gewerbe_gewinn, profit}, {P::Sonst_mieteinnahmen, rent}};
    };
    // Relief follows the trade share of the taxable income, at most the whole of it: half of
    // 399892 and all of 199892 are nearly the same amount, hence 5388 and 5384. A profit of 150000
    // is above the threshold by itself, but the loss of 130000 leaves a share below it.
    check({
        {"below the threshold", trade(100277, 0), {{relief, 0}}},
        {"a couple's threshold", married + trade(200555, 0), {{relief, 0}}},
        {"half the income", trade(200000, 200000), {{relief, 5388}}},
        {"more than the sum of incomes",
         trade(300000, -100000),
         {{relief, 5384}, {S::Tarifliche_est, 83080 - 5384}}},
        {"no sum of incomes", trade(300000, -300000), {{relief, 0}}},
        {"a share below the threshold",
         trade(150000, 0) + SlotValues{{P::J1_verlustabzug, 130000}},
         {{relief, 0}}},
        {"more relief than tax",
         trade(3000000, 0) + SlotValues{{P::Doppel_steuerfrei, -3000000}},
         {{S::Tarifliche_est, 0}, {Wife{S::Tarifliche_est}, 0}, {J::Tarifliche_est_anteilig, 0}}},
    });
}

TEST(Assessment, ReductionsAndSurcharge) {
    // Enters 99892 + 108 = 100000 DM, of which 10000 are foreign, so no more than a tenth of the
    // German tax is credited, 3069 DM.
    const auto foreign_tax = [](double paid) {
        return taxable(99892) +
               SlotValues{{P::D_ausl_eink_kein_doppelb, 10000}, {P::Ausl_eink_kein_d_a_steuer, paid}};
    };
    // Credits just enough corporation tax to leave the wanted base of the 11063. At 2000, 7.5 %
    // would be 150, but 20 % of the 668 above 1332 is less: 133.60, a relief of 16.40.
    const auto soli_base = [](double base) {
        return taxable(50000) + SlotValues{{P::Vor_koerperschsteuer, 11063 - base}};
    };
    check({
        {"foreign tax in full", foreign_tax(1000), {{S::Ausl_steuer_anrechnung, 1000}}},
        {"up to the German tax", foreign_tax(5000), {{S::Ausl_steuer_anrechnung, 3069}}},
        {"not if it is deducted",
         foreign_tax(1000) + SlotValues{{P::Wahl_par34c, 2}},
         {{S::Ausl_steuer_anrechnung, 0}}},
        {"no negative tax",
         taxable(20000) + SlotValues{{P::Vermoegensw_argbg, 3000}},
         {{S::Festzusetzende_est, 0}}},
        {"at the exemption limit", soli_base(1332), {{J::Soli, 0}}},
        {"phased in", soli_base(2000), {{J::Soli, 133.60}, {J::Soli_milderung, 16.40}}},
        {"a negative base", soli_base(-4000), {{J::Soli, 0}, {J::Verbleibender_soli, 0}}},
    });
}

// Up means toward the larger amount, below zero too; a whole amount stays as it is.
TEST(Amounts, RoundUpToTheNextMark) {
    // The results for the two signs are no mirror images: 100.01 becomes 101, but -100.01 becomes
    // -100. Near 300000 a float moves in steps of 0.03125, so adding 0.99 in floats would already
    // give 300001.
    const struct {
        const char* name;
        double entered, taken, taken_below_zero;
    } amounts[] = {
        {"nothing", 0, 0, 0},
        {"whole", 100, 100, -100},
        {"whole, larger", 6428, 6428, -6428},
        {"whole, beyond single precision's pfennig", 300000, 300000, -300000},
        {"half a mark", 100.50, 101, -100},
        {"a pfennig", 100.01, 101, -100},
        {"99 pfennig", 100.99, 101, -100},
        {"pfennig alone", 0.5, 1, 0},
        {"less than a pfennig", 1000.005, 1000, -1000},
        {"half a mark, beyond single precision's pfennig", 300000.5, 300001, -300000},
    };
    std::vector<Example> above_zero;
    std::vector<Example> below_zero;
    for (const auto& amount : amounts) {
        above_zero.push_back(
            {amount.name, {{P::W_umzug, amount.entered}}, {{P::Werbungskosten, amount.taken}}});
        below_zero.push_back(
            {amount.name, {{P::W_umzug, -amount.entered}}, {{P::Werbungskosten, amount.taken_below_zero}}});
    }
    check(above_zero);
    {
        // Both lists use the same row names, so the trace tells which sign failed.
        SCOPED_TRACE("below zero");
        check(below_zero);
    }
}

// § 36 Abs. 2 EStG: what was withheld or prepaid is credited as it was paid, to the pfennig.
TEST(Assessment, PaymentsAreCreditedToThePfennig) {
    constexpr double tax = 11063;
    // Of the credits entered below, only the corporation tax lowers the base of the surcharge: 7.5
    // % of 10862.50 is 814.69, less the 75.50 prepaid.
    constexpr double soli_base = tax - 200.5;
    check({
        {"prepaid and withheld",
         taxable(50000) + SlotValues{{P::Vor_koerperschsteuer, 200.5},
                                     {P::Vor_kapitalertrsteuer, 300.25},
                                     {P::Vor_einkommensteuer, 1000},
                                     {P::Vor_solidaritaet, 75.5},
                                     {P::Vor_rk_kirchensteuer, 90.4},
                                     {P::Lohnsteuer, 8000.01}},
         {{S::Anrechnung_koerperschaftsteuer, 200.5},
          {S::Anrechnung_kapitalertragsteuer, 300.25},
          {S::Vorausgezahlte_est, 1000},
          {S::Vorausgezahlter_soli, 75.5},
          {S::Vorausgezahlte_kist_rk, 90.4},
          {S::Gezahlte_lohnsteuer, 8000.01},
          {S::Verbleibende_est, tax - 200.5 - 300.25 - 8000.01 - 1000},
          {J::Soli_bemessungsgrundlage, soli_base},
          {J::Verbleibender_soli, soli_base * 7.5 / 100 - 75.5}}},
        {"both persons' wage tax",
         married + SlotValues{{P::Lohnsteuer, 50.25}, {Wife{P::Lohnsteuer}, 50.26}},
         {{S::Gezahlte_lohnsteuer, 100.51}}},
        {"a refund of church tax",
         SlotValues{{P::Vor_ev_kirchensteuer, -10.10}, {P::Religion, 1}},
         {{S::Vorausgezahlte_kist_ev, -10.10}}},
    });
}

TEST(Assessment, ChurchTax) {
    // The couple's tax is 22126, and they earn alike.
    const SlotValues couple =
        married + SlotValues{{P::Selbst_taet_einnahmen, 50108}, {Wife{P::Selbst_taet_einnahmen}, 50108}};
    // Half a year's tax is cut to whole marks before the rate applies: 11063 * 6 / 12 becomes
    // 5531, and 9 % of that is 497.79.
    check({
        {"half a year",
         taxable(50000) + SlotValues{{P::Kirche_monate, 6}},
         {{S::Kist_rk, 497.79}, {S::Kist_ev, 0}}},
        {"no member", taxable(50000) + SlotValues{{P::Religion, 0}}, {{S::Kist_rk, 0}, {S::Kist_ev, 0}}},
        {"one church", couple, {{S::Kist_rk, 1991.34}}},
        {"one member, halved",
         couple + SlotValues{{P::Religion, 0}, {Wife{P::Religion}, 1}},
         {{S::Kist_ev, 497.835}, {S::Kist_rk, 0}}},
        {"no months",
         couple + SlotValues{{P::Kirche_monate, 0}, {Wife{P::Kirche_monate}, 0}},
         {{S::Kist_rk, 0}}},
    });
}

TEST(Assessment, SavingsBonus) {
    // A wage of 55996 less flat deductions of 2000, 108 and 3888 is exactly 50000, which still
    // earns the bonus; one mark more loses it. Of the 1400 DM saved 1000 count, 800 at 20 % and
    // 200 at 10 %, and the 180 are held as a negative amount.
    const auto saver = [](double wage) {
        return SlotValues{{P::V_arbeitslohn, wage}, {P::Arb20_sparzulage, 800}, {P::Bau_sparzul, 600}};
    };
    check({
        {"limited to 1000 DM",
         saver(55996),
         {{S::Zu_verst_einkommen, 50000}, {S::Sparzulage, -180}, {J::Sparzulage_begrenzt, 1}}},
        {"too much income", saver(55997), {{S::Sparzulage, 0}}},
        {"no employee", saver(0), {{S::Sparzulage, 0}}},
    });
}

} // namespace
} // namespace orv
