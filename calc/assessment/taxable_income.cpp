#include "calc/assessment/taxable_income.h"

#include "calc/assessment/children.h"
#include "calc/assessment/statutory_amounts.h"
#include "calc/assessment/tariff.h"

namespace orv::calc {
namespace {

/// The slots of one of the three ways of counting the children.
struct Variant {
    double kinderfreibetrag;
    Single& taxable_income;
    Single& ordinary_income;
    Single& table_tax;
    Single& average_rate;
    Single& progression_table_amount;
    Single& progression_rate;
    Single& progression_tax;
    Single& tariff_tax;
};

using Variants = std::array<Variant, 3>;

/// The last variant has no slot for its tax under the progression proviso, which replaces its taxable income.
Variants variants_of(Household& household) {
    return {{
        {0, household[S::Zu_verst_einkommen], household[J::Ordentliches_einkommen],
         household[S::Steuer_laut_tabelle], household[J::Steuersatz],
         household[J::Progression_tabellenbetrag], household[J::Progressionssatz],
         household[S::Steuer_progression], household[S::Tarifliche_est]},
        {household[S::Kinderfreibetrag], household.with_kinderfreibetrag(S::Zu_verst_einkommen),
         household[J::Ordentliches_einkommen_kfb], household.with_kinderfreibetrag(S::Steuer_laut_tabelle),
         household[J::Steuersatz_kfb], household[J::Progression_tabellenbetrag_kfb],
         household[J::Progressionssatz_kfb], household.with_kinderfreibetrag(S::Steuer_progression),
         household.with_kinderfreibetrag(S::Tarifliche_est)},
        {household[J::Kinderfreibetrag_anteilig], household[J::Zu_verst_einkommen_anteilig],
         household[J::Ordentliches_einkommen_anteilig], household[J::Steuer_laut_tabelle_anteilig],
         household[J::Steuersatz_anteilig], household[J::Progression_tabellenbetrag_anteilig],
         household[J::Progressionssatz_anteilig], household[J::Zu_verst_einkommen_anteilig],
         household[J::Tarifliche_est_anteilig]},
    }};
}

TariffResult read_tariff(const Household& household, double amount) {
    return tariff(amount, household[S::Tariffaktor]);
}

double step_of_table(const Household& household) {
    return table_step * household[S::Tariffaktor];
}

double floor_to_step(const Household& household, double amount) {
    return trunc_to_long(amount / step_of_table(household)) * step_of_table(household);
}

double average_rate(TariffResult result) {
    return share_of(result.tax, result.table_amount);
}

// § 46 Abs. 3 EStG and § 70 EStDV: side income is free up to 800 DM and phased in up to 1600 DM.
double haerteausgleich(const Household& household) {
    constexpr double free_side_income = 800;
    constexpr double max_side_income = 1600;
    const double side_income = household.both(S::Summe_einkuenfte) - household.both(S::Eink_nichtselbst_taet);
    if (side_income > max_side_income)
        return 0;
    const double relieved = side_income > free_side_income ? max_side_income - side_income : side_income;
    const double old_age_relief =
        household.both(S::Altersentlastungsbetrag) - household.both(S::Altersentlastung_lohn);
    const double already_relieved =
        at_least(at_most(old_age_relief, relieved * altersentlastung_prozent / 100), 0);
    return at_least(round_up(relieved - already_relieved) - household.both(S::Freibetrag_land_u_forst), 0);
}

// § 32 Abs. 7 EStG: for single parents, unless they have the splitting table as widows or widowers.
bool has_haushaltsfreibetrag(const Household& household) {
    return household.is_single() && household.either(P::Kinder) &&
           household.taxpayer[P::Steuerklasse] == single_parent_tax_class &&
           household.taxpayer[P::Witwensplitting] == 0;
}

// § 34f EStG: the amount per child rose for homes built from 1990 and from 1991.
double baukindergeld_per_child(const Household& household) {
    constexpr double until_1989 = 600;
    constexpr double in_1990 = 750;
    constexpr double from_1991 = 1000;
    if (household.either(P::Obj_nach_91, P::Obj_nach_90))
        return from_1991;
    return household.either(P::Obj_nach_89) ? in_1990 : until_1989;
}

void allowances_and_reductions(Household& household) {
    const Person& taxpayer = household.taxpayer;
    household[S::Haerteausgleich] = haerteausgleich(household);
    household[S::Haushaltsfreibetrag] = has_haushaltsfreibetrag(household) ? haushaltsfreibetrag : 0;
    household[J::Ledig_mit_kindern] = household.is_single() && taxpayer[P::Kinder] != 0;
    household[S::Halbe_kinderfreibetraege] = 2 * taxpayer[P::Kinder] + household.wife[P::Kinder];
    household[S::Summe_mehrj_taet] = household.both(P::Mehrj_taet);
    household[S::Baukindergeld] = household[S::Baukinder] * baukindergeld_per_child(household);
    household[S::Ermaessigung_vermoegensw] = round_up(household.both(P::Vermoegensw_argbg));
    household[S::Tariffaktor] =
        taxpayer[P::Witwensplitting] == 1 ? splitting_table : household.assessed_persons();
}

// § 2 Abs. 5 EStG. Pay for several years is taxed apart.
double taxable_income(const Household& household, double kinderfreibetrag) {
    const double deductions =
        household.taxpayer.sum(S::Haushaltsfreibetrag, S::Haerteausgleich, S::Summe_mehrj_taet);
    return at_least(household[S::Einkommen] - deductions - kinderfreibetrag, 0);
}

// § 32b Abs. 1 EStG: tax-free foreign income and wage replacements raise the rate.
double progression_amounts(const Household& household) {
    return household.both(P::Doppel_steuerfrei, S::Lohnersatz_progression);
}

// § 34 Abs. 3 EStG: three times the extra tax on a third of the pay for several years.
void tax_pay_for_several_years(Household& household) {
    constexpr double third = 0.333333333;
    const double pay = household[S::Summe_mehrj_taet];
    if (pay == 0)
        return;
    const double income = household[S::Zu_verst_einkommen];
    household[J::Steuer_ohne_mehrj_drittel] = read_tariff(household, income).tax;
    household[J::Steuer_mit_mehrj_drittel] = read_tariff(household, income + pay * third).tax;
    household[S::Steuer_mehrj_taet] =
        (household[J::Steuer_mit_mehrj_drittel] - household[J::Steuer_ohne_mehrj_drittel]) * 3;
}

// § 34 Abs. 1 and 2 EStG: gains from a sale and compensations, of which 5 million DM at most are favoured.
double favoured_income(const Household& household) {
    constexpr double max_favoured = 5000000;
    const double entered =
        trunc_to_long(household.both(P::V_gewerbe_veraeuss_gewinn, P::V_selbst_taet_veraeuss_gewinn,
                                     P::Entschaedigungen, P::Nutzungsverguetungen));
    return at_most(at_most(entered, household[S::Zu_verst_einkommen]), max_favoured);
}

// § 34 Abs. 1 EStG: half the average rate for the lower band, two thirds of it for the upper one.
void set_reduced_rates(Household& household) {
    const double income = household[S::Zu_verst_einkommen] + progression_amounts(household) +
                          household.both(P::Doppel_ausserord_stfr);
    const double half_rate_percent = average_rate(read_tariff(household, income)) / 2 * 100;
    household[J::Ausserord_satz_unten] = trunc_to_long(half_rate_percent * 1000) / 1000;
    household[J::Ausserord_satz_oben] = household[J::Ausserord_satz_unten] * 4 / 3;
}

/// The tax on all that is not favoured, read at the top of its table step.
TariffResult ordinary_tariff(const Household& household, double income, double favoured) {
    return read_tariff(household, floor_to_step(household, income - favoured) + step_of_table(household) - 1);
}

/// What still fits into the table step of the ordinary income costs no tax, so only the rest is taxed.
void tax_favoured_income(Household& household, double favoured, double ordinary_table_amount) {
    constexpr double lower_band = 2000000;
    const double top_of_step = ordinary_table_amount + step_of_table(household) - 1;
    const double taxed = favoured > 0 ? at_least(household[S::Zu_verst_einkommen] - top_of_step, 0) : 0;
    household[J::Ausserord_beguenstigt] = taxed;
    household[J::Ausserord_kuerzung] = favoured - taxed;
    household[J::Ausserord_betrag_unten] = share_of(at_most(favoured, lower_band), favoured) * taxed;
    household[J::Ausserord_betrag_oben] = taxed - household[J::Ausserord_betrag_unten];
    household[J::Ausserord_steuer_unten] =
        trunc_to_long(household[J::Ausserord_betrag_unten] * household[J::Ausserord_satz_unten] / 100);
    household[J::Ausserord_steuer_oben] =
        trunc_to_long(household[J::Ausserord_betrag_oben] * household[J::Ausserord_satz_oben] / 100);
    household[S::Steuer_ausserordentlich] =
        household.joint.sum(J::Ausserord_steuer_unten, J::Ausserord_steuer_oben);
}

double tax_by_table(const Household& household, const Variant& variant, double favoured) {
    const TariffResult ordinary = ordinary_tariff(household, variant.taxable_income, favoured);
    variant.ordinary_income = variant.taxable_income - household[J::Ausserord_beguenstigt];
    variant.table_tax = ordinary.tax;
    variant.average_rate = trunc_to_long(average_rate(ordinary) * 10000) / 100;
    return variant.table_tax;
}

// § 32b Abs. 2 EStG: the ordinary income bears the rate that it would have with the tax-free amounts.
double tax_under_progression(const Household& household, const Variant& variant) {
    constexpr double six_decimals = 1000000;
    const TariffResult raised =
        read_tariff(household, variant.taxable_income + progression_amounts(household));
    variant.progression_rate =
        trunc_to_long(to_single(average_rate(raised) * 100) * six_decimals) / six_decimals;
    variant.progression_table_amount = floor_to_step(household, variant.ordinary_income);
    variant.progression_tax =
        trunc_to_long(variant.progression_table_amount * variant.progression_rate / 100);
    return variant.progression_tax;
}

// § 32c EStG: the trade share of the taxable income bears 47 % at most above the threshold.
double trade_relief(double factor, double trade_income, double sum_of_incomes, double taxable_income) {
    constexpr double threshold = 100278;
    constexpr double last_step_below_threshold = 100224;
    constexpr double max_rate = 0.47;
    const double trade_part = trade_income > sum_of_incomes ? 1 : share_of(trade_income, sum_of_incomes);
    const double share = floor_to_54(trade_part * taxable_income);
    if (trade_income < factor * threshold || share < factor * threshold)
        return 0;
    const double unrelieved = factor * last_step_below_threshold;
    const double tax_above_threshold =
        tariff(share, factor, TableRounding::off).tax - tariff(unrelieved, factor, TableRounding::off).tax;
    return at_least(round_up(tax_above_threshold - (share - unrelieved) * max_rate), 0);
}

/// The tax on the next 1000 DM, in percent.
double marginal_rate(const Household& household) {
    constexpr double first_taxed_amount = 12096;
    constexpr double raise = 1000;
    if (household[S::Zu_verst_einkommen] <= first_taxed_amount)
        return 0;
    const TariffResult now =
        read_tariff(household, household[S::Zu_verst_einkommen] + progression_amounts(household));
    return (read_tariff(household, now.table_amount + raise).tax - now.tax) * 100 / raise;
}

void set_tariff_taxes(Household& household, const Variants& variants) {
    const double favoured = favoured_income(household);
    const double table_amount =
        ordinary_tariff(household, household[S::Zu_verst_einkommen], favoured).table_amount;
    tax_favoured_income(household, favoured, table_amount);

    const bool under_progression = progression_amounts(household) != 0;
    const double taxed_apart = household.taxpayer.sum(S::Steuer_ausserordentlich, S::Steuer_mehrj_taet);
    for (const Variant& variant : variants) {
        const double table_tax = tax_by_table(household, variant, favoured);
        const double ordinary_tax = under_progression ? tax_under_progression(household, variant) : table_tax;
        variant.tariff_tax = at_least(ordinary_tax + taxed_apart - household[S::Entlastung_gewerbe], 0);
    }

    // The report shows either the table or the progression proviso, and goes by what is not 0.
    household[J::Ordentliches_einkommen] = under_progression ? 0 : table_amount;
    if (under_progression) {
        household[J::Progressionseinkommen] =
            household[S::Zu_verst_einkommen] + progression_amounts(household);
        household[J::Steuersatz] = 0;
        household[S::Steuer_laut_tabelle] = 0;
    }
}

} // namespace

void taxable_income_and_tariff(Household& household) {
    allowances_and_reductions(household);
    child_step(household);
    const Variants variants = variants_of(household);
    for (const Variant& variant : variants)
        variant.taxable_income = taxable_income(household, variant.kinderfreibetrag);

    tax_pay_for_several_years(household);
    set_reduced_rates(household);
    household[S::Entlastung_gewerbe] =
        trade_relief(household[S::Tariffaktor], household.both(S::Eink_gewerbebetrieb),
                     household.both(S::Summe_einkuenfte), household[S::Zu_verst_einkommen]);
    set_tariff_taxes(household, variants);
    household[S::Spitzensteuersatz] = marginal_rate(household);
}

} // namespace orv::calc
