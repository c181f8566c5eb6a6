/*
 * Puts a household into its starting state, either as a new case with default entries or with the
 * entries kept and only the results cleared. For a new case each person's array is emptied and
 * filled first; the household defaults then write further slots into the same arrays, so the two
 * steps cannot be swapped. Both scopes end by emptying the results and setting up the wage tax and
 * provident-expense calculators from the configuration, so no figure of an earlier run survives in
 * the result arrays.
 */
#include "calc/assessment/calc_run.h"
#include "calc/assessment/provident_expenses.h"
#include "calc/assessment/soli.h"
#include "calc/assessment/statutory_amounts.h"
#include "calc/wage_tax/wage_tax.h"

namespace orv::calc {
namespace {

/// The choices that start at their first option, or at "yes".
constexpr P first_option_slots[] = {
    P::Familienstand,  P::Ag_sozialvers, P::Wahl_summe_loehne, P::U_auswaer,  P::U2_auswaer, P::U3_auswaer,
    P::U_land,         P::U2_land,       P::U2x_land,          P::U3_land,    P::U22_land,   P::U33_land,
    P::Arbg_kr_kosten, P::Fahrzeug,      P::Fahrzeug_1,        P::Fahrzeug_2, P::Fahrzeug_3,
};

/// The periods that start as the whole year.
constexpr P whole_year_slots[] = {
    P::Kirche_monate, P::M_aufw_anz_monate_1_kind_a,
    P::U_adauer_mon,  P::U2_adauer_mon,
    P::U3_adauer_mon, P::U_monate,
    P::U2_monate,     P::U3_monate,
};

void set_person_defaults(Person& person) {
    person.values = {};
    for (const P slot : first_option_slots)
        person[slot] = 1;
    for (const P slot : whole_year_slots)
        person[slot] = months_per_year;
    // Stepping relies on the order of the enumerators: a slot inserted between Monate_2kind and
    // Monate_14kind would also start at 12 months.
    for (P slot = P::Monate_2kind; slot <= P::Monate_14kind; slot = slot_after(slot, 1))
        person[slot] = months_per_year;
    person[P::Religion] = religion::rk;
    person[P::Afa_wohnzw_prozent] = 100;
}

void set_household_defaults(Household& household) {
    household.taxpayer[P::Hausw_monate] = months_per_year;
    household.taxpayer[P::Kirchensteuer_prozent] = household[C::Kirchensteuer_satz];
    // Stored as 1 or 0, and kept in the wife's array for a single person too. prepare_case derives
    // the taxpayer's rate from this flag again, so a rate changed without the flag does not last.
    household.wife[P::Bundesland_bayern] = household[C::Kirchensteuer_satz] == kirchensteuer_prozent_bayern;

    household.texts = {};
    household[T::Alter_em] = "21.12.72";
    household[T::Alter_ef] = "21.12.75";
    household[T::Awohnherstellungsdatum] = household[T::Bwohnherstellungsdatum] = "21.04.93";
    household[T::Afertigstdatum] = household[T::Bfertigstdatum] = "21.04.95";
}

/// The other slots of the work area keep what they held.
void set_calculator_defaults(WorkArea& work_area) {
    work_area[W::Erm_zeitraum] = static_cast<int>(PayPeriod::month);
    work_area[W::Erm_steuerklasse] = splitting_tax_class;
    work_area[W::Erm_kist_prozent] = church_rate_not_chosen;
    work_area[W::Vors_familienstand] = familienstand::single;
    for (const W slot : {W::Erm_rv_pflichtig, W::Vors_ag_anteil_stpfl, W::Vors_ag_anteil_ehefrau,
                         W::Vors_kr_kosten_stpfl, W::Vors_kr_kosten_ehefrau})
        work_area[slot] = 1;
}

void clear_results(Household& household) {
    household.taxpayer.results = {};
    household.wife.results = {};
    household.joint = {};
    household.zumutbare_belastung_betreuung = 0.0;
}

} // namespace

void init_case(Household& household, Init scope) {
    if (scope == Init::new_case) {
        for (Person& person : household.persons())
            set_person_defaults(person);
        set_household_defaults(household);
        set_calculator_defaults(household.work_area);
    }
    clear_results(household);
    wage_tax_setup(household.work_area, household.config);
    // Vors_jahr goes back to the configured default year even when the entries are kept.
    vorsorge_year_setup(household.work_area, household.config);
}

} // namespace orv::calc
