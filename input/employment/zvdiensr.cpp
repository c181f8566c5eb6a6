/*
 * Takes the number of business trips by length and the costs that were paid, and reduces them to
 * one deductible amount. add_up hands the values to calc_dienst, which takes the meal rates from
 * the configuration.
 */
#include "input/employment/zvdiensr.h"

#include <algorithm>

namespace orv {

double calc_dienst(const PersonValues& values) {
    // The three products are simply added, so a trip belongs in one class only: entered under both
    // 10 and 14 hours, it would earn both rates.
    const double meals = config_values[C::Verpflegung_10h] * values[P::Dr_10std] +
                         config_values[C::Verpflegung_14h] * values[P::Dr_14std] +
                         config_values[C::Verpflegung_24h] * values[P::Dr_24std];
    const double costs =
        meals + values[P::Dr_uebernachtung] + values[P::Dr_reisekosten] + values[P::Drdg_nachgewiesenek];
    // The reimbursement is set against all costs together, meals included, and an excess is not
    // carried on: costs of 500 with 600 reimbursed give 0.
    return std::max(costs - values[P::Drdg_agerstattet], 0.0);
}

Tform10::Tform10(QWidget* opener)
    : DetailDialog(opener, "Dienstreisen, Fahrtätigkeit, Einsatzwechseltätigkeit", Help{58}) {
    heading("Mehraufwendungen für Verpflegung");
    side_by_side({
        [this] {
            group("Bitte immer die Anzahl der Dienstreisen eingeben", [this] {
                amount("Fedit1", "Mehr als 10 Std", P::Dr_10std, Help{272});
                amount("Fedit3", "Mehr als 14 Std.", P::Dr_14std, Help{272});
                amount("Fedit5", "Mehr als 24 Std.", P::Dr_24std, Help{272});
            });
        },
        [this] {
            group("Bitte den Betrag eingeben:", [this] {
                amount("Fedit7", "Übernachtungskosten insg.", P::Dr_uebernachtung, Help{282});
                amount("Fedit2", "Reisekosten insgesamt", P::Dr_reisekosten, Help{281});
                amount("Fedit10", "Sonstige nachgewiesene\nKosten insgesamt:", P::Drdg_nachgewiesenek,
                       Help{273});
                amount("Fedit11", "Vom Arbeitgeber erstattet", P::Drdg_agerstattet, Help{76});
            });
            running_total("Fedit4", "Das Ergebnis der Berechnung", P::Dienstreisen, Help{296});
        },
    });
}

void Tform10::add_up(PersonValues& values) const {
    values[P::Dienstreisen] = calc_dienst(values);
}

} // namespace orv
