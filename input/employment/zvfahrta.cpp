/*
 * Takes the trips to work, with one page for each entry of routes and one for public transport.
 * The pages share the same overall sum, and add_up leaves the whole calculation to
 * calc_sum_fahrten.
 */
#include "input/employment/zvfahrta.h"

#include "app/store/dependent_totals.h"

namespace orv {
namespace {

/// The code of the first item of the vehicle list.
constexpr int first_vehicle = 1;

/// Days in a leap year.
constexpr double most_working_days = 366;

// Keeps the names distinct across the pages: index 0 has Edit1 to Edit5, index 1 has Edit6 to
// Edit10. The public transport page starts at Edit21, which leaves room for four routes.
constexpr int edits_per_route = 5;
constexpr int number_plate_width = 12;

} // namespace

TForm7::TForm7(QWidget* opener) : DetailDialog(opener, "Fahrten zur Arbeit", Help{54}) {
    for (int index = 0; index < std::ssize(routes); ++index)
        page("Fahrten " + QString::number(index + 1), Help{54}, [this, index] { route_page(index); });
    page("Fahrten Öff.", Help{54}, [this] { public_transport_page(); });
}

void TForm7::route_page(int index) {
    const Route& route = routes[static_cast<std::size_t>(index)];
    const auto edit = [index](int row) { return "Edit" + QString::number(index * edits_per_route + row); };
    // The items are numbered from first_vehicle, so Auto is 1 and Fahrrad 4; reordering them would
    // change the meaning of stored codes.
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
