/*
 * Takes the costs of a home office and the profession, and derives the deductible amount from
 * both. The stored profession code is split into two check boxes on opening, and add_up joins them
 * again before it calls calc_arbzi.
 */
#include "input/employment/zvarbzi.h"

#include <algorithm>

namespace orv {
namespace {

/// The profession codes: no deduction, a limited one (judges, teachers), all costs (home workers).
constexpr double no_deduction = 0;
constexpr double limited_deduction = 1;
constexpr double unlimited_deduction = 2;

constexpr double deduction_limit = 2400;

} // namespace

// § 4 Abs. 5 Nr. 6b EStG
double calc_arbzi(const PersonValues& values) {
    if (values[P::Az_beruf] <= no_deduction)
        return 0;
    const double costs =
        values.sum(P::Az_ant_afa, P::Az_ant_schz, P::Az_ant_einr1, P::Az_ant_einr2, P::Az_betr_kost);
    // Costs of 3000 give 2400 with code 1 and the full 3000 with code 2.
    return values[P::Az_beruf] < unlimited_deduction ? std::min(costs, deduction_limit) : costs;
}

TForm11::TForm11(QWidget* opener)
    : DetailDialog(opener, "Arbeitszimmer", Help{59}),
      limited_(current_values()[P::Az_beruf] >= limited_deduction ? 1 : 0),
      unlimited_(current_values()[P::Az_beruf] >= unlimited_deduction ? 1 : 0) {
    amount("Fedit1", "Anteilige AfA", P::Az_ant_afa, Help{59});
    amount("Fedit2", "Ant. Schuldzinsen", P::Az_ant_schz, Help{59});
    amount("Fedit3", "Einrichtung unter 800", P::Az_ant_einr1, Help{82});
    amount("Fedit4", "Einrichtung über 800 (AfA)", P::Az_ant_einr2, Help{83});
    amount("Fedit5", "Betriebskosten", P::Az_betr_kost, Help{84});
    group("Ihr Beruf:", [this] {
        check_box("CheckBox1", " Richter, Lehrer,...", limited_, Help{283});
        check_box("CheckBox2", "Heimarbeiter,...", unlimited_, Help{283});
    });
    running_total("Fedit6", "Berücksichtigungsfähig:", P::Arbeitszimmer, Help{});
}

void TForm11::add_up(PersonValues& values) const {
    // CheckBox2 is tested first, because it has to win when both boxes are ticked.
    values[P::Az_beruf] = field("CheckBox2").value() == 1   ? unlimited_deduction
                          : field("CheckBox1").value() == 1 ? limited_deduction
                                                            : no_deduction;
    // calc_arbzi reads P::Az_beruf, so the code has to be set before.
    values[P::Arbeitszimmer] = calc_arbzi(values);
}

} // namespace orv
