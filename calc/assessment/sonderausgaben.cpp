/*
 * Determines the special expenses of a household and, separately, its provident expenses. The
 * steps per person come first, because the joint sums and the provident expenses read the church
 * tax, the unlimited total and the insurance total they store. Donations and unlimited expenses
 * are then added up and compared with the flat rate; the provident expenses go into a slot of
 * their own and are no part of that comparison. The Gesamtbetrag der Einkünfte must already be
 * known, as it limits the donations.
 */
#include "calc/assessment/sonderausgaben.h"

#include "calc/assessment/provident_expenses.h"
#include "calc/assessment/statutory_amounts.h"

namespace orv::calc {
namespace {

/// A result that holds the sum of an entry over both persons.
struct JointSum {
    S result;
    P entry;
};

// § 10 Abs. 1 Nr. 4 EStG: what was withheld, less what was refunded.
void church_tax_paid(Person& person, bool spouses_differ) {
    const double withheld_ev = person[P::Ev_lohn_kirchensteuer];
    const double withheld_rk = person[P::Rk_lohn_kirchensteuer];
    const bool catholic = person[P::Religion] == religion::rk;
    // A refund larger than the tax withheld gives 0, not a negative expense. With 300 withheld in
    // each column and 100 refunded, 500 remain, while the two slots below still show the unreduced
    // 300.
    person[P::Kirchensteuer] = at_least(withheld_ev + withheld_rk - person[P::Kist_erstattung], 0);
    // Every religion other than rk takes the ev column as its own.
    person[S::Lohn_kist_eigene] = catholic ? withheld_rk : withheld_ev;
    if (spouses_differ)
        person[S::Lohn_kist_ehegatte] = catholic ? withheld_ev : withheld_rk;
}

/// The payroll by which a person chose to have the donations limited.
double chosen_payroll(const Person& person) {
    constexpr double limit_by_payroll = 2;
    // 0 means that the limit goes by income, so choosing the payroll without entering one has no
    // effect.
    return person[P::Wahl_summe_loehne] == limit_by_payroll ? person[P::Summe_loehne_gehaelter] : 0;
}

// § 34g and § 10b Abs. 2 EStG: half of the first marks comes off the tax, the next ones off the income.
double party_donations(Household& household) {
    const double donated = household[S::Parteispenden];
    const double reduction_limit =
        household[C::Parteispenden_ermaessigung_max] * household.assessed_persons();
    const double deduction_limit = household[C::Parteispenden_abzug_max] * household.assessed_persons();
    // With a reduction limit of 3000 and donations of 5000, 1500 come off the tax, and the
    // remaining 2000 go to the deduction below, up to its own limit. No mark is used twice.
    household[S::Ermaessigung_parteispenden] = trunc_to_long(at_most(donated, reduction_limit) / 2);
    return at_most(at_least(donated - reduction_limit, 0), deduction_limit);
}

// § 10b Abs. 1 EStG: 2 per mille of the payroll, or 5 % of the income and 5 % more for deserving purposes.
double charitable_donations(Household& household) {
    constexpr double share_of_income = 0.05;
    constexpr double share_of_payroll = 0.002;
    // At an income of 100000 the limit is 5000. Of 7000 for deserving purposes 5000 use the extra
    // limit; the other 2000 join 1000 of other donations under the general limit, so 8000 are
    // deducted. A payroll gives one limit for everything and no extra one.
    const double payroll = household[S::Spenden_lohnsumme];
    const double deserving = household[S::Foerderungsw_spenden];
    // A negative Gesamtbetrag gives a limit of 0.
    const double limit = payroll != 0 ? payroll * share_of_payroll
                                      : at_least(household[S::Gesamtbetrag_einkuenfte] * share_of_income, 0);
    const double within_extra_limit = payroll != 0 ? 0 : at_most(deserving, limit);
    household[J::Spenden_hoechstbetrag] = limit;
    return within_extra_limit +
           at_most(deserving - within_extra_limit + household[S::Sonstige_spenden], limit);
}

void donations(Household& household) {
    household[S::Parteispenden] = household.both(P::Polit_part_spenden);
    household[S::Sonstige_spenden] = household.both(P::Sonstige_spenden);
    household[S::Foerderungsw_spenden] = household.both(P::Besonders_foerderungsw_sp);
    // One spouse's choice is enough to put the donations of both under the payroll limit.
    household[S::Spenden_lohnsumme] = chosen_payroll(household.taxpayer) + chosen_payroll(household.wife);
    // Both functions read the sums stored above, so those must be set first.
    household[S::Spenden_abzug] = round_up(charitable_donations(household) + party_donations(household));
}

// § 10 Abs. 1 EStG: each item is rounded up on its own.
void unlimited_special_expenses(Person& person) {
    constexpr double max_ehegatten_unterhalt = 27000;
    constexpr double max_berufsausbildung = 2400;
    double total = 0;
    // Items with a cap are cut before rounding, and of the annuities paid only the entered
    // percentage counts.
    for (const double item : {at_most(person[P::Ehegatten_unterhalt], max_ehegatten_unterhalt),
                              at_most(person[P::Berufsausbildung], max_berufsausbildung),
                              person[P::Grenten_proz] * person[P::Gezahlte_renten] / 100})
        total += round_up(item);
    for (const P slot : {P::Dauernde_lasten, P::Kirchensteuer, P::St_ber_kosten, P::Stundungszinsen})
        total += round_up(person[slot]);
    person[P::Unbeschr_sonder_o_spend] = total;
}

/// Church tax that was prepaid counts as paid.
void joint_special_sums(Household& household) {
    constexpr JointSum sums[] = {
        {S::Summe_dauernde_lasten, P::Dauernde_lasten},
        {S::Summe_ehegatten_unterhalt, P::Ehegatten_unterhalt},
        {S::Summe_kirchensteuer, P::Kirchensteuer},
        {S::Summe_berufsausbildung, P::Berufsausbildung},
        {S::Summe_st_ber_kosten, P::St_ber_kosten},
    };
    // These sums show the entries without caps and do not feed the total below. They round once
    // for both persons, so they can differ from it: 100.20 each gives 201 here, but 101 + 101 =
    // 202 in the total.
    for (const JointSum& sum : sums)
        household[sum.result] = round_up(household.both(sum.entry));

    double total = household.both(P::Unbeschr_sonder_o_spend);
    for (const Person& person : household.persons())
        total += round_up(person[P::Vor_rk_kirchensteuer]) + round_up(person[P::Vor_ev_kirchensteuer]);
    household[S::Unbeschr_sonderausgaben] = total;
}

// § 10c Abs. 1 and 4 EStG: doubled wherever the splitting table applies.
double flat_rate(const Household& household) {
    // A widowed person counts as one assessed person, so the doubling has to be asked for
    // separately.
    const bool widowed = household.taxpayer[P::Witwensplitting] != 0;
    return sonderausgaben_pauschbetrag * (widowed ? 2 : household.assessed_persons());
}

void insurance_sums(Household& household) {
    constexpr JointSum sums[] = {
        {S::Summe_stundungszinsen, P::Stundungszinsen},
        {S::Summe_gezahlte_renten, P::Gezahlte_renten},
        {S::Summe_haftpflichtversicherung, P::Haftpflichtversicherung},
        {S::Summe_lebensversicherung, P::Lebensversicherung},
        {S::Summe_unfallversicherung, P::Unfallversicherung},
        {S::Summe_krankenversicherung, P::Krankenversicherung},
        {S::Summe_hoehervers, P::Hoehervers},
        {S::Summe_heim_pflege, P::Heim_pflege},
    };
    // Neither rounded nor used for the deduction, which takes its premiums from P::Versicherungen.
    for (const JointSum& sum : sums)
        household[sum.result] = household.both(sum.entry);
}

void insurance_total(Person& person) {
    // Employee shares in social insurance are left out, since maximum_amount adds them itself.
    person[P::Versicherungen] = person.sum(P::Krankenversicherung, P::Unfallversicherung,
                                           P::Lebensversicherung, P::Hoehervers, P::Haftpflichtversicherung);
}

Insured as_insured(const Person& person) {
    // The age flag comes from prepare_case, which has to run first; an unknown age counts as not
    // over 64.
    return {.wages = person.sum(P::Arbeitslohn, P::Mehrj_taet),
            .versorgungsbezuege = person[P::Versorgungsbezuege],
            .employee_share = person[P::An_sozialvers],
            .employer_share_code = person[P::Ag_sozialvers],
            .employer_pays_health_costs = person[P::Arbg_kr_kosten] == 1,
            .over_64 = person[P::Alter] == alter::over_64};
}

void provident_expenses(Household& household) {
    // For a single person the wife's entries have been emptied by prepare_case, so her side adds
    // no wages or premiums.
    const VorsorgeCase vorsorge{.year = Year::tax_year,
                                .taxpayer = as_insured(household.taxpayer),
                                .wife = as_insured(household.wife),
                                .premiums = household.both(P::Versicherungen),
                                .assessed_persons = household.assessed_persons(),
                                .widowed = household.taxpayer[P::Witwensplitting] != 0};
    household[S::Vorsorgeaufwendungen] = vorsorge_amounts(household.config, vorsorge, household.joint);
    household.taxpayer[S::Altersentlastung_lohn] = altersentlastung_on_wages(vorsorge.taxpayer);
    household.wife[S::Altersentlastung_lohn] = altersentlastung_on_wages(vorsorge.wife);
}

} // namespace

void sonderausgaben(Household& household) {
    const bool spouses_differ = household.taxpayer[P::Religion] != household.wife[P::Religion];
    for (Person& person : household.persons()) {
        church_tax_paid(person, spouses_differ);
        // Reads the P::Kirchensteuer that church_tax_paid has just set; in the other order an
        // outdated amount would enter the total.
        unlimited_special_expenses(person);
        insurance_total(person);
    }
    donations(household);
    joint_special_sums(household);
    const double itemised = round_up(household[S::Spenden_abzug] + household[S::Unbeschr_sonderausgaben]);
    // The flat rate is a minimum and is not added: itemised expenses count only once they exceed
    // it.
    household[S::Sonderausgaben] = at_least(itemised, flat_rate(household));
    insurance_sums(household);
    provident_expenses(household);
}

} // namespace orv::calc
