#include "calc/assessment/loss_deduction.h"

#include <optional>

namespace orv::calc {
namespace {

/// The slots of one year's loss.
struct LossYear {
    P entered;
    S total;
    /// What is left of the oldest loss lapses.
    std::optional<J> remaining;
};

/// In the order in which the losses are used.
constexpr LossYear loss_years[] = {
    {P::J5_verlustabzug, S::Verlust_1990, std::nullopt},
    {P::Jp1_verlustabzug, S::Verlust_1996, J::Restverlust_1996},
    {P::J4_verlustabzug, S::Verlust_1991, J::Restverlust_1991},
    {P::J3_verlustabzug, S::Verlust_1992, J::Restverlust_1992},
    {P::J2_verlustabzug, S::Verlust_1993, J::Restverlust_1993},
    {P::J1_verlustabzug, S::Verlust_1994, J::Restverlust_1994},
    {P::Jp2_verlustabzug, S::Verlust_1997, J::Restverlust_1997},
};

} // namespace

// § 10d EStG: losses are used until the Einkommen is 0; a negative one stays as it is.
void loss_deduction(Household& household) {
    for (Person& person : household.persons()) {
        person[S::Verluste_vorjahre] = person.sum(P::J5_verlustabzug, P::J4_verlustabzug, P::J3_verlustabzug,
                                                  P::J2_verlustabzug, P::J1_verlustabzug);
    }
    Single& income = household[S::Einkommen];
    const double income_before = income;
    for (const LossYear& year : loss_years) {
        household[year.total] = household.both(year.entered);
        const double loss = household[year.total];
        const double used = income > 0 ? at_most(loss, income) : 0;
        income -= used;
        if (year.remaining)
            household[*year.remaining] = loss - used;
    }
    household[S::Verlustabzug] = income_before - income;
}

} // namespace orv::calc
