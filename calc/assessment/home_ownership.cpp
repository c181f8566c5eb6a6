#include "calc/assessment/home_ownership.h"

#include "calc/assessment/date.h"

namespace orv::calc {
namespace {

/// A flag that is set for homes built on or after a day on which the law changed.
struct DateFlag {
    P slot;
    Date from;
};

constexpr DateFlag date_flags[] = {
    {P::Nach_81_selber, {1981, 9, 28}}, {P::Wohnung_nach_87, {1987, 1, 1}}, {P::Obj_nach_89, {1990, 1, 1}},
    {P::Obj_nach_90, {1991, 1, 1}},     {P::Obj_nach_91, {1991, 10, 1}},    {P::Obj_nach_93, {1994, 1, 1}},
    {P::Obj_nach_95, {1995, 1, 1}},
};

constexpr Date eigenheimzulage_start{1995, 10, 26};

// § 10i Abs. 1 EStG: the flat 3500 DM and repairs before moving in of up to 22500 DM, entered as one sum.
constexpr double max_vorkosten = 3500 + 22500;

/// Homes built after September 1991 earn a higher rate in their first four years.
bool earns_higher_rate(const Person& owner) {
    return owner[P::Obj_nach_91] == 1 && owner[P::Afa_4_jahre] == 0;
}

/// § 7b EStG covers the homes from before 1987; § 10e EStG those after.
bool under_7b(const Person& owner) {
    return owner[P::Wohnung_nach_87] == 0;
}

// § 10e Abs. 1 EStG: the cap rose twice, and was cut for used homes bought from 1994 on. A home from before
// 1987 takes no more than in its first eight years: 5 % of the 200000 DM that § 7b Abs. 1 EStG counts.
double max_home_deduction(const Person& owner) {
    constexpr double before_1987 = 10000;
    constexpr double until_1990 = 15000;
    constexpr double from_1991 = 16500;
    constexpr double at_higher_rate = 19800;
    constexpr double used_home = 7500;
    constexpr double used_home_at_higher_rate = 9000;
    if (under_7b(owner))
        return before_1987;
    if (owner[P::Obj_nach_93] == 1 && owner[P::Innerh_2_jahre] == 0)
        return earns_higher_rate(owner) ? used_home_at_higher_rate : used_home;
    if (earns_higher_rate(owner))
        return at_higher_rate;
    return owner[P::Obj_nach_90] == 1 ? from_1991 : until_1990;
}

// § 10e Abs. 1 EStG: 5 or 6 %. § 7b Abs. 1 EStG: by 1996 a home from before 1987 is past its eight
// years at 5 %, and writes off 2.5 % of what is left.
double home_deduction_rate(const Person& owner) {
    constexpr double after_eight_years = 0.025;
    constexpr double rate = 0.05;
    constexpr double higher_rate = 0.06;
    if (under_7b(owner))
        return after_eight_years;
    return earns_higher_rate(owner) ? higher_rate : rate;
}

/// The building and half the land, as far as the owner lives there.
double home_deduction(const Person& owner) {
    const double cost = owner[P::Kaufp_objekt] + owner[P::Kaufp_grundst] / 2;
    const double base = at_least(cost * owner[P::Afa_wohnzw_prozent] / 100, 0);
    return min_amount(base * home_deduction_rate(owner), max_home_deduction(owner)) +
           owner[P::Afa_baumassnahmen] + owner[P::Afa_nachtrag];
}

void prepare_home_object(Household& household, Person& owner, T building_date) {
    const auto built = parse_date(household[building_date]);
    if (!built)
        return;
    for (const DateFlag& flag : date_flags)
        owner[flag.slot] = *built < flag.from ? 0 : 1;
    owner[P::Afa_insg] = home_deduction(owner);
    if (built->year != household[C::Steuerjahr] && owner[P::S_schuldzinsen_vor_selbstn] != 0)
        household[J::Schuldzinsen_warnung] = 1;
}

// § 9 Abs. 2 EigZulG: 5 % of the price, and half the maximum for a home that is not new.
double foerdergrundbetrag(const Person& owner) {
    constexpr double rate = 0.05;
    constexpr double max_new_home = 5000;
    constexpr double max_used_home = 2500;
    return at_most(owner[P::Anschpreis] * rate, owner[P::Innerh_2_jahre] != 0 ? max_new_home : max_used_home);
}

// § 9 Abs. 3 and 4 EigZulG: 2 % more for solar or heat-pump systems and for a low-energy house.
double oekozulage(const Person& owner) {
    constexpr double rate = 0.02;
    constexpr double max_solar = 500;
    constexpr double max_low_energy = 400;
    const double solar = at_most(at_least(owner[P::Issolp], 0) * rate, max_solar);
    const double low_energy =
        owner[P::Isniedre] > 0 ? at_most(owner[P::Anschpreis] * rate, max_low_energy) : 0;
    return solar + low_energy;
}

// § 9 Abs. 5 and 6 EigZulG: 1500 DM for each child of the case in the home, but all allowances together stay
// within 7 % of the price.
void grant_allowances(Person& owner, double children) {
    constexpr double kinderzulage = 1500;
    constexpr double max_share_of_price = 0.07;
    const double limit = owner[P::Anschpreis] * max_share_of_price;
    owner[P::Ezulage] = foerdergrundbetrag(owner) + oekozulage(owner);
    owner[P::Kizulage] = at_most(owner[P::Kinderzulagek], children) * kinderzulage;
    if (limit < owner.sum(P::Ezulage, P::Kizulage)) {
        owner[P::Kizulage] = at_least(limit - owner[P::Ezulage], 0);
        owner[P::Ezulage] = at_most(owner[P::Ezulage], limit);
    }
}

} // namespace

void prepare_home_objects(Household& household) {
    prepare_home_object(household, household.taxpayer, T::Awohnherstellungsdatum);
    prepare_home_object(household, household.wife, T::Bwohnherstellungsdatum);
    for (Person& owner : household.persons()) {
        if (owner[P::Selbstgen_haus] != 0) {
            owner[P::Kinderzahl_baukindergeld] = baukindergeld_children(household, owner);
            continue;
        }
        for (const P slot : {P::Nutzungswert, P::S_schuldzinsen_vor_selbstn, P::Schuldzinsen, P::Afa_insg,
                             P::Kinderzahl_baukindergeld})
            owner[slot] = 0;
    }
}

// § 34f EStG: for homes built before 1987 the first child does not count.
double baukindergeld_children(const Household& household, const Person& owner) {
    const double children = household.both(P::Kinder);
    if (owner[P::Erh_7_10] == 0 || owner[P::Nach_81_selber] == 0)
        return 0;
    const bool first_child_counts = household.either(P::Wohnung_nach_87, P::Obj_nach_90);
    return at_least(first_child_counts ? children : children - 1, 0);
}

void eigenheimzulage(Person& owner, std::string_view building_date, double children) {
    owner[P::Ezulage] = 0;
    owner[P::Kizulage] = 0;
    const auto built = parse_date(building_date);
    if (!built || *built < eigenheimzulage_start)
        return;
    if (owner[P::Anschpreis] > 0)
        grant_allowances(owner, children);
    owner[S::Vorkosten_abzug] = at_most(owner[P::Vorkosten], max_vorkosten);
}

} // namespace orv::calc
