/*
 * Takes the costs of a second household at the place of work and derives one deductible amount,
 * made of trips, lodging and a daily rate for meals, less the employer's refund.
 */
#include "input/employment/zvdoppha.h"

#include <algorithm>

namespace orv {
namespace {

// The caption of Edit6 repeats this rate as text, so both have to change together.
constexpr double meals_per_day = 46;

} // namespace

// Trips home count at the rate for a car, whatever the vehicle.
double calc_dopp(const PersonValues& values) {
    // The distance is one way and counts once per trip: 300 km and 10 trips give 3000 km at the
    // rate.
    const double trips_home =
        config_values[C::Km_pauschale_auto] * (values[P::D_entf] * values[P::D_sovielmal]);
    // Fares for public transport are added to the trips by distance, not compared with them; 20
    // days of meals add 920.
    const double costs = values[P::D_erste_letzte_fahrt] + trips_home + values[P::D_oeffent] +
                         values[P::D_unterkunft] + meals_per_day * values[P::D_anz_tage];
    // A refund above the costs gives 0, not a negative deduction.
    return std::max(costs - values[P::D_arb_geb_ers], 0.0);
}

TForm8::TForm8(QWidget* opener) : DetailDialog(opener, "Kosten für doppelte Haushaltsführung", Help{56}) {
    amount("Edit1",
           "Kosten der ersten und letzten Fahrt zur Beschäftigungsort\nund zurück: ", P::D_erste_letzte_fahrt,
           Help{56});
    group("Heimfahrten (wie Fahrten zur Arbeitsstätte):", [this] {
        amount("Edit2", "Einfache Entfernung in km:", P::D_entf, Help{56});
        amount("Edit3", "Anzahl Heimfahrten", P::D_sovielmal, Help{56});
        amount("Edit4", "Kosten öff. Verkehrsmittel:", P::D_oeffent, Help{56});
    });
    amount("Edit5", "Unterkunftskosten", P::D_unterkunft, Help{56});
    amount("Edit6", "Verpfl. Kosten (46/Tag) - Anz. Tage:\n(Maximal 3 Monate lang)", P::D_anz_tage, Help{56});
    amount("Edit7", "Von Arbeitgeber ersetzt:", P::D_arb_geb_ers, Help{76});
    description("Edit8", "Beschäftigungsort:", {T::A_d_haush_ort, T::D_haush_ort});
    running_total("Fedit1", "Ergebnis der Berechnung", P::Doppelte_haushaltsfuehrung, Help{296});
    note("Doppelte Haushaltsführung wird maximal 2 Jahre lang anerkannt!");
}

void TForm8::add_up(PersonValues& values) const {
    values[P::Doppelte_haushaltsfuehrung] = calc_dopp(values);
}

} // namespace orv
