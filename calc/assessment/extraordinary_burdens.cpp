#include "calc/assessment/extraordinary_burdens.h"

#include <algorithm>

namespace orv::calc {
namespace {

// § 33 Abs. 3 EStG: the share of the income that a household has to bear itself.
double zumutbare_belastung(const Household& household) {
    constexpr double low_income = 30000;
    constexpr double middle_income = 100000;
    constexpr double childless_single[] = {5, 6, 7};
    constexpr double childless_couple[] = {4, 5, 6};
    constexpr double up_to_two_children[] = {2, 3, 4};
    constexpr double more_children[] = {1, 1, 2};

    const double income = household[S::Gesamtbetrag_einkuenfte];
    const double children = household.both(P::Kinder);
    const int band = income <= low_income ? 0 : income <= middle_income ? 1 : 2;
    const double childless = household.is_married() ? childless_couple[band] : childless_single[band];
    const double percent = children > 2   ? more_children[band]
                           : children > 0 ? up_to_two_children[band]
                                          : childless;
    return at_least(trunc_to_long(income * percent / 100), 0);
}

bool severely_disabled(const Person& person, P degree, P walking_impaired) {
    constexpr double severe = 80;
    constexpr double severe_if_walking_impaired = 70;
    return person[degree] >= (person[walking_impaired] == 1 ? severe_if_walking_impaired : severe);
}

/// 3000 km of private journeys count for each severely disabled member of the household.
double disabled_car_costs(const Household& household) {
    constexpr double kilometres = 3000;
    int members = 0;
    for (const Person& person : household.persons()) {
        members += severely_disabled(person, P::Koerperbeh_prozent, P::Gehbeh) +
                   severely_disabled(person, P::Korpbeh_1kind, P::Kind1_gehbeh) +
                   severely_disabled(person, P::Korpbeh_2kind, P::Kind2_gehbeh);
    }
    return members * household[C::Km_satz_auto] * kilometres;
}

/// For a single parent every child of the case counts as a child in care, with its months, and no other:
/// the count follows the children whenever they change, as the case keeps what a run hands back.
void count_children_in_care(Household& household) {
    if (household.is_single() && household.both(P::Kinder) != household.both(P::Aufw_anz_kinder_a)) {
        household.taxpayer[P::Aufw_anz_kinder_a] = household.both(P::Kinder);
        household.taxpayer[P::Summe_aufw_anz_mon_b] = care_months_of_further_children(household.taxpayer);
        household.wife[P::Aufw_anz_kinder_a] = 0;
    }
    for (const Person& person : household.persons()) {
        if (person[P::Aufw_anz_kinder_a] > 0)
            household[S::Betreuung_monate_kind1] += person[P::M_aufw_anz_monate_1_kind_a];
    }
    household[S::Betreuung_monate_weitere] = household.both(P::Summe_aufw_anz_mon_b);
    household[S::Betreuung_kosten] = household.both(P::Aufw_hoehe);
    household[S::Betreuung_kinder] = household.both(P::Aufw_anz_kinder_a);
}

// § 33c Abs. 3 EStG: by the month, 4000 DM a year for the first child and 2000 DM for each further one.
double max_child_care(const Household& household) {
    constexpr double first_child = 4000;
    constexpr double further_child = 2000;
    return household[S::Betreuung_monate_kind1] / months_per_year * first_child +
           household[S::Betreuung_monate_weitere] / months_per_year * further_child;
}

// § 33c Abs. 4 EStG: by the month, 480 DM a year for each child.
double child_care_flat_amount(const Household& household) {
    constexpr double per_child = 480;
    const double months = household[S::Betreuung_monate_kind1] + household[S::Betreuung_monate_weitere];
    return household[S::Betreuung_kinder] == 0 ? 0 : per_child * months / months_per_year;
}

// § 33c EStG: the costs count up to the maximum of Abs. 3 as burdens under § 33 (Abs. 1), and Abs. 4 deducts
// at least the flat amount, which the reasonable burden does not lessen. Letting the costs bear the
// reasonable burden first gives whichever is more. Whether Abs. 1 holds, through work, illness or
// disability, the user says by entering costs; until then the flat amount is only named.
void child_care(Household& household, double reasonable_burden) {
    const double costs = household[S::Betreuung_kosten];
    const double flat_amount = child_care_flat_amount(household);
    const double maximum = max_child_care(household);
    const bool claimed = costs > 0;
    const double counted = at_most(costs, maximum);
    const double burden_used = claimed ? at_most(at_least(counted - flat_amount, 0), reasonable_burden) : 0;
    household[J::Betreuung_abzug] = claimed ? at_least(counted - burden_used, flat_amount) : 0;
    household[J::Betreuung_pauschbetrag] = claimed ? flat_amount : 0;
    household[J::Betreuung_hoechstbetrag] = maximum;
    household[J::Betreuung_pauschbetrag_ohne_kosten] = claimed ? 0 : flat_amount;
    household.zumutbare_belastung_betreuung = burden_used;
    household[J::Zumutbare_belastung] = reasonable_burden - burden_used;
}

double general_costs(const Person& person) {
    return person.sum(P::Krankheit, P::Umzug, P::Ehescheidung, P::Beerdigung, P::Sonstig_ausser);
}

// § 33 EStG: what exceeds the reasonable burden, of which the child care has taken its share already.
double general_burdens(Household& household) {
    count_children_in_care(household);
    child_care(household, zumutbare_belastung(household));
    household[S::Kfz_kosten_behinderung] = disabled_car_costs(household);
    household.wife[S::Belastungen_par33] = general_costs(household.wife);
    household[S::Belastungen_par33] = general_costs(household.taxpayer) +
                                      household[S::Kfz_kosten_behinderung] +
                                      household.wife[S::Belastungen_par33] + household[J::Betreuung_abzug];
    const double other_burdens = household[S::Belastungen_par33] - household[J::Betreuung_abzug];
    const double above_burden = at_least(other_burdens - household[J::Zumutbare_belastung], 0);
    return round_up(household[J::Betreuung_abzug] + above_burden);
}

/// The receipts of both persons less their expenses. Of the pensions only the first counts, in full.
double sacrifice_income(const Household& household) {
    const double receipts =
        household.both(P::Land_und_forstwirtschaft, P::Gewerbe_gewinn, P::Selbst_taet_einnahmen,
                       P::Arbeitslohn, P::Arb_hilfegelder, P::Versorgungsbezuege, P::Kapital_einnahmen,
                       P::Renten_wied_bezuege, P::Kr_wied_bezuege_keine_renten, P::E_wied_bezuege_einnahmen);
    return receipts - household.both(P::Werbungskosten, S::Kapital_werbungskosten, P::W_wied_bezuege_werb,
                                     P::Ew_wied_bezuege_einn_werb);
}

/// One percent for each full 1000 DM of net income, less five for the spouse and for each child.
double sacrifice_percent(const Household& household, double net_income) {
    constexpr double income_per_percent = 1000;
    constexpr double max_percent = 50;
    constexpr double percent_per_dependant = 5;
    constexpr double max_for_dependants = 25;
    const double dependants = household.both(P::Kinder) + household.taxpayer[P::Zahl_ausl_kinder] +
                              household.assessed_persons() - 1;
    const double by_income = at_most(trunc_to_long(net_income / income_per_percent), max_percent);
    return at_least(by_income - at_most(dependants * percent_per_dependant, max_for_dependants), 0);
}

/// The Opfergrenze: support counts only as far as it leaves the household enough to live on.
void sacrifice_limit(Household& household) {
    const double withheld = household.both(P::Lohnsteuer, P::Solidaritaetszuschlag, P::Ev_lohn_kirchensteuer,
                                           P::Rk_lohn_kirchensteuer, P::An_sozialvers);
    const double net_income =
        at_least(sacrifice_income(household) + household.both(P::Zus_unterh_einnahmen) - withheld, 0);
    const double percent = sacrifice_percent(household, net_income);
    const double exempt = household[S::Unterhalt_ohne_opfergrenze];
    household[S::Opfergrenze] = net_income * percent / 100;
    if (household[S::Unterhalt_gesamt] - exempt > household[S::Opfergrenze]) {
        household[S::Unterhalt_abziehbar] = exempt + household[S::Opfergrenze];
        household[S::Opfergrenze_prozent] = percent;
        household[S::Opfergrenze_nettoeinkommen] = net_income;
    }
}

// § 33a Abs. 3 EStG
double home_or_care_accommodation(const Household& household) {
    constexpr double maximum = 1200;
    constexpr double maximum_when_in_care = 1800;
    return at_most(household.both(P::Heim_pflege),
                   household.either(P::Erhoehte_pflegepauschale) ? maximum_when_in_care : maximum);
}

// § 33a EStG: accommodation, support and the education allowances, with no reasonable burden.
double special_burdens(Household& household) {
    household[S::Heim_pflege_abzug] = home_or_care_accommodation(household);
    household[S::Unterhalt_gesamt] = household.both(P::Unter_halt_kein_kindfr);
    household[S::Unterhalt_ohne_opfergrenze] = household.both(P::Betr_kein_opfergr);
    if (household[S::Unterhalt_gesamt] > 0) {
        household[S::Unterhalt_abziehbar] = household[S::Unterhalt_gesamt];
        sacrifice_limit(household);
    }
    return household.taxpayer.sum(S::Heim_pflege_abzug, S::Unterhalt_abziehbar, P::F_ausbildungsfreibetraege);
}

// § 33b Abs. 3 EStG
double disability_lump_sum(double degree) {
    constexpr double helpless_or_blind = 300;
    constexpr double helpless_or_blind_amount = 7200;
    constexpr struct {
        double above_degree;
        double amount;
    } steps[] = {{90, 2760}, {84, 2400}, {74, 2070}, {64, 1740},
                 {54, 1410}, {44, 1110}, {34, 840},  {24, 600}};
    if (degree == helpless_or_blind)
        return helpless_or_blind_amount;
    for (const auto& step : steps) {
        if (degree > step.above_degree)
            return step.amount;
    }
    return 0;
}

// § 33b Abs. 5 EStG: a child's lump sum passes to the parents.
void child_disability(Household& household, double degree) {
    if (degree == 0)
        return;
    household[S::Pauschbetrag_behinderung] += disability_lump_sum(degree);
    household[J::Kind_pauschbetrag_uebertragen] = 1;
}

// § 33b Abs. 3 to 5 EStG
void disability_and_survivors_lump_sums(Household& household) {
    constexpr double hinterbliebenen_pauschbetrag = 720;
    for (const Person& person : household.persons()) {
        household[S::Pauschbetrag_behinderung] += disability_lump_sum(person[P::Koerperbeh_prozent]);
        if (person[P::Hinterbliebenenbezug] != 0)
            household[S::Pauschbetrag_behinderung] += hinterbliebenen_pauschbetrag;
        child_disability(household, person[P::Korpbeh_1kind]);
        child_disability(household, person[P::Korpbeh_2kind]);
    }
}

// § 33b Abs. 6 EStG: 1800 DM for each helpless person, shared among those who care.
double pflegepauschbetrag(const Household& household) {
    constexpr double per_helpless_person = 1800;
    double total = 0;
    for (const P carers : {P::Hilflos_pflege, P::Hilflos_2pflege}) {
        for (const Person& person : household.persons())
            total += person[carers] >= 1 ? per_helpless_person / person[carers] : 0;
    }
    return total;
}

void deduct_household_employment(Household& household) {
    if (!household.either(P::Hausw_besch))
        return;
    household[S::Hausw_besch_abzug] =
        household_employment(household.taxpayer) + household_employment(household.wife);
    household[J::Hausw_monate_zu_viele] = household.both(P::Hausw_monate) > months_per_year;
}

// § 10e Abs. 5a EStG: above the income limit the home-ownership deduction is lost.
void apply_home_ownership_limit(Household& household) {
    constexpr double limit_per_person = 120000;
    const bool status_known = household.is_single() || household.is_married();
    if (!status_known ||
        household[S::Gesamtbetrag_einkuenfte] <= limit_per_person * household.assessed_persons())
        return;
    household[J::Entfallene_sonderausgaben_10e] = household.both(S::Sonderausgaben_10e);
    household[J::Vorkosten_ueber_grenze] = household.both(S::Vorkosten_abzug) > 0;
    household[J::Wohneigentum_grenze_ueberschritten] = 1;
    for (Person& person : household.persons())
        person[S::Sonderausgaben_10e] = 0;
}

// § 2 Abs. 4 EStG
double einkommen(const Household& household) {
    return household[S::Gesamtbetrag_einkuenfte] - household.both(S::Sonderausgaben_10e, S::Vorkosten_abzug) -
           household.taxpayer.sum(S::Sonderausgaben, S::Vorsorgeaufwendungen, S::Aussergew_belastungen,
                                  S::Pauschbetrag_behinderung, S::Pflegepauschbetrag, S::Hausw_besch_abzug);
}

} // namespace

double care_months_of_further_children(const Person& person) {
    constexpr int max_children = 14;
    const int children = std::min(to_int(person[P::Aufw_anz_kinder_a]), max_children);
    double months = 0;
    for (int child = 2; child <= children; ++child)
        months += person[slot_after(P::Monate_1kind, child - 1)];
    return months;
}

// § 10 Abs. 1 Nr. 8 EStG: up to 1000 DM for each month of the employment.
double household_employment(const Person& person) {
    constexpr double max_per_month = 1000;
    return at_most(person[P::Hausw_besch], person[P::Hausw_monate] * max_per_month);
}

void extraordinary_burdens(Household& household) {
    household[S::Belastungen_par33a] = special_burdens(household);
    household[S::Aussergew_belastungen] = general_burdens(household) + household[S::Belastungen_par33a];
    disability_and_survivors_lump_sums(household);
    household[S::Pflegepauschbetrag] = pflegepauschbetrag(household);
    deduct_household_employment(household);
    apply_home_ownership_limit(household);
    household[S::Einkommen] = einkommen(household);
}

} // namespace orv::calc
