#include "calc/assessment/assessment.h"

#include "calc/assessment/soli.h"
#include "calc/assessment/statutory_amounts.h"
#include "calc/assessment/tariff.h"

namespace orv::calc {
namespace {

// § 34c Abs. 1 EStG: foreign tax is credited up to the German tax that falls on the foreign income.
double foreign_tax_credit(const Household& household, const Person& person) {
    const double total_income = household[S::Gesamtbetrag_einkuenfte];
    if (total_income <= 0 || person.deducts_foreign_tax())
        return 0;
    const double german_tax =
        trunc_to_long(person[P::D_ausl_eink_kein_doppelb] * household[S::Tarifliche_est] / total_income);
    const double foreign_tax = person[P::Ausl_eink_kein_d_a_steuer];
    return german_tax <= foreign_tax ? german_tax : trunc_to_long(foreign_tax);
}

// § 34e EStG: no more than the tax that falls on agriculture, shared by the spouses' bases.
void agriculture_reduction(Household& household) {
    const double allowance = household.both(S::Freibetrag_land_u_forst);
    const double share = share_of(household.both(S::Eink_land_u_forst) - allowance,
                                  household.both(S::Summe_einkuenfte) - allowance);
    const double bases = household.both(S::Ermaessigung_land_u_forst);
    const double reduction = at_most(at_least(share * household[S::Tarifliche_est], 0), bases);
    for (Person& person : household.persons())
        person[S::Ermaessigung_land_u_forst] =
            share_of(person[S::Ermaessigung_land_u_forst], bases) * reduction;
}

// § 2 Abs. 6 EStG: the reductions never make the tax negative.
void assess_income_tax(Household& household) {
    for (Person& person : household.persons())
        person[S::Ausl_steuer_anrechnung] = foreign_tax_credit(household, person);
    agriculture_reduction(household);
    const double reductions =
        household.both(S::Ausl_steuer_anrechnung, S::Ermaessigung_land_u_forst) +
        household.taxpayer.sum(S::Ermaessigung_vermoegensw, S::Ermaessigung_parteispenden, S::Baukindergeld);
    household[S::Festzusetzende_est] = at_least(household[S::Tarifliche_est] - reductions, 0);
    household.with_kinderfreibetrag(S::Festzusetzende_est) =
        at_least(household.with_kinderfreibetrag(S::Tarifliche_est) - reductions, 0);
}

// § 36 Abs. 2 EStG: all that was withheld or prepaid is credited as it was paid, to the pfennig.
void sum_payments(Household& household) {
    household[S::Anrechnung_kapitalertragsteuer] = household.both(P::Vor_kapitalertrsteuer);
    household[S::Anrechnung_koerperschaftsteuer] = household.both(P::Vor_koerperschsteuer);
    household[S::Gezahlte_lohnsteuer] = household.both(P::Lohnsteuer);
    household[S::Vorausgezahlte_est] = household.both(P::Vor_einkommensteuer);
    household[S::Lohn_kist_ev] = household.both(P::Ev_lohn_kirchensteuer);
    household[S::Lohn_kist_rk] = household.both(P::Rk_lohn_kirchensteuer);
    household[S::Vorausgezahlte_kist_ev] = household.both(P::Vor_ev_kirchensteuer);
    household[S::Vorausgezahlte_kist_rk] = household.both(P::Vor_rk_kirchensteuer);
    household[S::Lohn_soli] = household.both(P::Solidaritaetszuschlag);
    household[S::Vorausgezahlter_soli] = household.both(P::Vor_solidaritaet);
    household[S::Kapital_soli] = household.both(P::Kapital_solidarit);
}

// § 3 SolZG: on the tax with the child allowance, less the corporation tax credited or refunded.
void assess_soli(Household& household) {
    constexpr int basic_tax_class = 1;
    household[J::Soli_bemessungsgrundlage] = household.with_kinderfreibetrag(S::Festzusetzende_est) -
                                             household[S::Anrechnung_koerperschaftsteuer] -
                                             household.both(P::Verg_koerperschsteuer);
    const double base = household[J::Soli_bemessungsgrundlage];
    const int tax_class = household.is_married() ? splitting_tax_class : basic_tax_class;
    household[J::Soli] = soli_zuschlag(household.config, Year::tax_year, PayPeriod::year, tax_class, base);
    household[J::Soli_milderung] = household[C::Soli_satz] / 100 * base - household[J::Soli];
}

double church_share_of_year(const Person& person) {
    return person[P::Kirche_monate] / months_per_year;
}

/// Where only one spouse is a member, the tax is split as the basic table would tax their incomes.
double share_of_joint_tax(const Household& household, const Person& member) {
    const auto tax_alone = [](const Person& person) {
        return tariff(person[S::Summe_einkuenfte], basic_table).tax;
    };
    return share_of(tax_alone(member), tax_alone(household.taxpayer) + tax_alone(household.wife));
}

// § 51a EStG: the tax with the child allowance, for the months of membership.
double church_tax_base(const Household& household) {
    const Person& taxpayer = household.taxpayer;
    const Person& wife = household.wife;
    const double tax = household.with_kinderfreibetrag(S::Festzusetzende_est);
    if (household.is_single())
        return tax * church_share_of_year(taxpayer);
    if (taxpayer[P::Religion] > religion::none && wife[P::Religion] > religion::none)
        return (church_share_of_year(taxpayer) + church_share_of_year(wife)) * tax / 2;
    const Person& member = wife[P::Religion] != religion::none ? wife : taxpayer;
    return tax * share_of_joint_tax(household, member) * church_share_of_year(member);
}

/// Each spouse brings half of a couple's church tax to his or her church, even as the only member.
double share_of_church(const Household& household, int church) {
    const double taxpayers_share = household.taxpayer[P::Religion] == church;
    const double wifes_share = household.wife[P::Religion] == church;
    if (household.is_single())
        return taxpayers_share;
    return household.both(P::Kirche_monate) != 0 ? (taxpayers_share + wifes_share) / 2 : 0;
}

void assess_church_tax(Household& household) {
    const double pfennigs = trunc_to_long(trunc_to_long(church_tax_base(household)) *
                                          household.taxpayer[P::Kirchensteuer_prozent]);
    const double church_tax = pfennigs / pfennigs_per_mark;
    household[S::Kist_ev] = church_tax * share_of_church(household, religion::ev);
    household[S::Kist_rk] = church_tax * share_of_church(household, religion::rk);
}

// § 13 5. VermBG: 20 or 10 % of an employee's savings, those at the higher rate counting first.
void savings_bonus(Household& household, Person& person) {
    constexpr double income_limit_per_person = 50000;
    constexpr double max_savings = 1000;
    constexpr double high_rate = 0.2;
    constexpr double low_rate = 0.1;
    if (person[S::Eink_nichtselbst_taet] == 0 ||
        household[S::Zu_verst_einkommen] > income_limit_per_person * household.assessed_persons())
        return;
    double at_high_rate = person[P::Arb20_sparzulage];
    double at_low_rate = person[P::Arb_sparzulage];
    if (at_high_rate + at_low_rate > max_savings) {
        at_high_rate = at_most(at_high_rate, max_savings);
        at_low_rate = max_savings - at_high_rate;
        household[J::Sparzulage_begrenzt] = 1;
    }
    person[S::Sparzulage] = -round_up(at_low_rate * low_rate + at_high_rate * high_rate);
}

// § 36 EStG: a positive rest is to be paid, a negative one is refunded.
void settle(Household& household) {
    const Person& results = household.taxpayer;
    household[S::Est_nach_anrechnung] =
        results[S::Festzusetzende_est] -
        results.sum(S::Anrechnung_kapitalertragsteuer, S::Anrechnung_koerperschaftsteuer);
    household[S::Verbleibende_est] =
        results[S::Est_nach_anrechnung] - results.sum(S::Gezahlte_lohnsteuer, S::Vorausgezahlte_est);
    household[S::Verbleibende_kist_ev] =
        results[S::Kist_ev] - results.sum(S::Lohn_kist_ev, S::Vorausgezahlte_kist_ev);
    household[S::Verbleibende_kist_rk] =
        results[S::Kist_rk] - results.sum(S::Lohn_kist_rk, S::Vorausgezahlte_kist_rk);
    household[S::Verbleibende_kist] = results.sum(S::Verbleibende_kist_ev, S::Verbleibende_kist_rk);
    household[J::Verbleibender_soli] =
        household[J::Soli] - results.sum(S::Lohn_soli, S::Vorausgezahlter_soli, S::Kapital_soli);
    household[S::Abschlusszahlung] = results.sum(S::Verbleibende_kist, S::Verbleibende_est) +
                                     household.both(S::Sparzulage) + household[J::Verbleibender_soli];
}

} // namespace

void assessment(Household& household) {
    assess_income_tax(household);
    sum_payments(household);
    assess_soli(household);
    assess_church_tax(household);
    for (Person& person : household.persons())
        savings_bonus(household, person);
    settle(household);
}

} // namespace orv::calc
