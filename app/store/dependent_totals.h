#pragma once

// Totals that a dialog stores, but that depend on values that other pages and dialogs change too. Every
// calculation and every save works them out again, so that none outlives what it was worked out from.

#include "app/store/case_store.h"

namespace orv {

/// One of the four routes to work by private vehicle.
struct Route {
    P vehicle;
    P days;
    P km;
    P cost;
    T workplace_of_taxpayer;
    T workplace_of_wife;
};

inline constexpr std::array<Route, 4> routes{{
    {P::Fahrzeug_1, P::Arbeitstage_1, P::Entf_kilometer_1, P::Fahrt_zur_arbeit_1, T::A_ds_1_ortstr,
     T::Ds_1_ortstr},
    {P::Fahrzeug_2, P::Arbeitstage_2, P::Entf_kilometer_2, P::Fahrt_zur_arbeit_2, T::A_ds_2_ortstr,
     T::Ds_2_ortstr},
    {P::Fahrzeug_3, P::Arbeitstage_3, P::Entf_kilometer_3, P::Fahrt_zur_arbeit_3, T::A_ds_3_ortstr,
     T::Ds_3_ortstr},
    {P::Fahrzeug, P::Arbeitstage, P::Entf_kilometer, P::Fahrt_zur_arbeit, T::A_ds_4_ortstr, T::Ds_4_ortstr},
}};

/// Whether a disability entitles the person to the raised rates.
bool erhoehte_pauschale(double percentage, double walking_flag);

/// The configured rate per km of one-way distance; 0 as long as no vehicle is chosen.
double calc_pausch(double vehicle, bool raised);

/// Sets the cost of each of the four routes, and the total, which is never negative.
void calc_sum_fahrten(PersonValues& values);

/// Brings both persons' dependent totals up to the values now in the case.
void update_dependent_totals();

} // namespace orv
