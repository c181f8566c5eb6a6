/*
 * Works out child benefit and child allowances from the number of children entered for each month.
 * child_step adds up the twelve months through kindergeld_month and leaves the sums in the
 * household.
 */
#include "calc/assessment/children.h"

#include <cmath>

namespace orv::calc {

// § 66 EStG: one rate for the first two children, one for the third and one for every further child.
double kindergeld_month(const Config& config, Year year, double children) {
    // Written as a negation so that NaN gives 0 too.
    if (children != 0.5 && !(children >= 1))
        return 0;
    // The rates for the third and for further children are read from the two slots after this one,
    // so their order in C matters.
    const C first_rate = year == Year::tax_year ? C::Kindergeld_steuerjahr_1 : C::Kindergeld_folgejahr_1;
    // Cuts to halves: 3.7 children count as 3.5, which makes 2 at the first rate, 1 at the second
    // and 0.5 at the third.
    const double counted = std::floor(children * 2) / 2;
    const double first_two = at_most(counted, 2);
    const double third = at_most(counted - first_two, 1);
    const double further = counted - first_two - third;
    return first_two * config[first_rate] + third * config[slot_after(first_rate, 1)] +
           further * config[slot_after(first_rate, 2)];
}

void child_step(Household& household) {
    const double allowance_per_child = household[C::Kinderfreibetrag_steuerjahr];
    double kindergeld = 0;
    double pro_rata_allowance = 0;
    double most_children = household.taxpayer[P::Jan_kinder];
    for (P month = P::Jan_kinder; month <= P::Dez_kinder; month = slot_after(month, 1)) {
        const double children = household.taxpayer[month];
        kindergeld += kindergeld_month(household.config, Year::tax_year, children);
        pro_rata_allowance += allowance_per_child * children / months_per_year;
        most_children = max_amount(most_children, children);
    }
    household[S::Kindergeld_jahr] = kindergeld;
    household[J::Kinderfreibetrag_anteilig] = pro_rata_allowance;
    // One child for six months brings the full allowance here, but half of it in the pro rata sum.
    household[S::Kinderfreibetrag] = allowance_per_child * most_children;
}

} // namespace orv::calc
