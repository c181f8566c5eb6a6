#include "input/employment/zvfahrta.h"

#include "orvcalc/value_pair.h"

#include <algorithm>

namespace orv {
namespace {

struct Route {
    P vehicle;
    P days;
    P km;
    P cost;
    T workplace_of_taxpayer;
    T workplace_of_wife;
};

constexpr std::array<Route, 4> routes{{
    {P::Fahrzeug_1, P::Arbeitstage_1, P::Entf_kilometer_1, P::Fahrt_zur_arbeit_1, T::A_ds_1_ortstr,
     T::Ds_1_ortstr},
    {P::Fahrzeug_2, P::Arbeitstage_2, P::Entf_kilometer_2, P::Fahrt_zur_arbeit_2, T::A_ds_2_ortstr,
     T::Ds_2_ortstr},
    {P::Fahrzeug_3, P::Arbeitstage_3, P::Entf_kilometer_3, P::Fahrt_zur_arbeit_3, T::A_ds_3_ortstr,
     T::Ds_3_ortstr},
    {P::Fahrzeug, P::Arbeitstage, P::Entf_kilometer, P::Fahrt_zur_arbeit, T::A_ds_4_ortstr, T::Ds_4_ortstr},
}};

constexpr int first_vehicle = 1;
constexpr int last_vehicle = 4;

constexpr double percentage_always_raised = 70;
constexpr double percentage_raised_if_walking_impaired = 50;

/// The raised rates are paid per km driven, there and back.
constexpr double ways_per_day = 2;

/// Days in a leap year.
constexpr double most_working_days = 366;

constexpr int edits_per_route = 5;
constexpr int number_plate_width = 12;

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

TForm7::TForm7(QWidget* opener) : DetailDialog(opener, "Fahrten zur Arbeit", Help{54}) {
    for (int index = 0; index < std::ssize(routes); ++index)
        page("Fahrten " + QString::number(index + 1), Help{54}, [this, index] { route_page(index); });
    page("Fahrten Öff.", Help{54}, [this] { public_transport_page(); });
}

void TForm7::route_page(int index) {
    const Route& route = routes[static_cast<std::size_t>(index)];
    const auto edit = [index](int row) { return "Edit" + QString::number(index * edits_per_route + row); };
    code_list("ComboBox" + QString::number(index + 1), "Ihr Fahrzeug", route.vehicle, Help{61},
              {"Auto", "Krad/Motorroller", "Moped/Mofa", "Fahrrad"}, first_vehicle);
    amount(edit(1), "Anzahl Arbeitstage", route.days, Help{62}).range(0, most_working_days);
    amount(edit(2), "Entfernungskilometer", route.km, Help{63});
    description(edit(3), "Arbeitstätte", {route.workplace_of_taxpayer, route.workplace_of_wife});
    running_total(edit(4), "Fahrtkosten", route.cost, Help{66});
    running_total(edit(5), "Summe Fahrtkosten", P::Summe_fahrt_zur_arbeit, Help{66});
}

void TForm7::public_transport_page() {
    amount("Edit21", "Fahrtkosten öffentl. Verkehrsmittel", P::Fahrt_oeff_verk, Help{86});
    amount("Edit22", "Von Arbeitgeber erstattet", P::Arb_geber_ersetzt, Help{76});
    running_total("Edit23", "Summe Fahrtkosten", P::Summe_fahrt_zur_arbeit, Help{});
    heading("Falls Sie auch ein privates Fahrzeug  benutzen:");
    description("Edit24", "Amtliches Kennz. Ihres Fahrz.", {T::A_amtl_kennz, T::Amtl_kennz})
        .width(number_plate_width);
}

void TForm7::add_up(PersonValues& values) const {
    calc_sum_fahrten(values);
}

} // namespace orv
