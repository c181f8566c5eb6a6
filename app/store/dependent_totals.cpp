#include "app/store/dependent_totals.h"

#include "app/store/number_text.h"
#include "orvcalc/value_pair.h"

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

constexpr int first_vehicle = 1;
constexpr int last_vehicle = 4;

constexpr double percentage_always_raised = 70;
constexpr double percentage_raised_if_walking_impaired = 50;

/// The raised rates are paid per km driven, there and back.
constexpr double ways_per_day = 2;

/// Whether every figure lies within what a field takes and a case file keeps.
bool within_bound(const PersonValues& values) {
    return std::ranges::all_of(
               routes, [&](const Route& route) { return std::abs(values[route.cost]) <= largest_amount; }) &&
           std::abs(values[P::Summe_fahrt_zur_arbeit]) <= largest_amount;
}

// The rate follows the disability on the first page of the case, which may change after the commuting
// dialog stored its total. A total that shows as before keeps the form in which it was stored. Figures
// beyond the bound, which the dialog's OK would refuse, are not stored, or the case could not be read back.
void update_commuting(PersonValues& values) {
    PersonValues worked_out = values;
    calc_sum_fahrten(worked_out);
    if (!within_bound(worked_out))
        return;
    for (const Route& route : routes)
        values[route.cost] = worked_out[route.cost];
    const QString total = real_to_text(worked_out[P::Summe_fahrt_zur_arbeit]);
    if (total != real_to_text(values[P::Summe_fahrt_zur_arbeit]))
        values[P::Summe_fahrt_zur_arbeit] = text_to_real(total);
}

} // namespace

// § 9 Abs. 2 EStG
bool erhoehte_pauschale(double percentage, double walking_flag) {
    return percentage >= percentage_always_raised ||
           (percentage >= percentage_raised_if_walking_impaired && walking_flag == 1);
}

double calc_pausch(double vehicle, bool raised) {
    const int code = saturate_to_int32(vehicle);
    if (code < first_vehicle || code > last_vehicle)
        return 0;
    return raised ? ways_per_day * config_values[slot_after(C::Km_satz_auto, code - first_vehicle)]
                  : config_values[slot_after(C::Km_pauschale_auto, code - first_vehicle)];
}

void calc_sum_fahrten(PersonValues& values) {
    const bool raised = erhoehte_pauschale(values[P::Koerperbeh_prozent], values[P::Gehbeh]);
    double driven = 0;
    for (const Route& route : routes) {
        values[route.cost] =
            calc_pausch(values[route.vehicle], raised) * values[route.days] * values[route.km];
        driven += values[route.cost];
    }
    values[P::Summe_fahrt_zur_arbeit] =
        std::max(driven + values[P::Fahrt_oeff_verk] - values[P::Arb_geber_ersetzt], 0.0);
}

void update_dependent_totals() {
    for (PersonValues& values : person_values)
        update_commuting(values);
}

} // namespace orv
