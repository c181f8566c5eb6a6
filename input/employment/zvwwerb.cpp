/*
 * Takes nine kinds of further work expenses of one person and keeps their total in
 * Summe_weitere_wk. Every field feeds one term of calc_weitere, and add_up stores the result, for
 * the first time when the dialog opens.
 */
#include "input/employment/zvwwerb.h"

namespace orv {

// Weitere_wk is one of the nine typed amounts, not the total. Summe_weitere_wk must stay out of
// this list, or each run would add the previous total again. A new field in the dialog counts only
// once its slot is listed here.
double calc_weitere(const PersonValues& values) {
    return values.sum(P::Berufsverbaende, P::W_bewerb, P::W_arb_kl, P::W_kontogeb, P::W_fachlit,
                      P::W_computer, P::W_fortb, P::Weitere_wk, P::W_umzug);
}

TForm12::TForm12(QWidget* opener) : DetailDialog(opener, "Weitere Werbungskosten", Help{60}) {
    side_by_side({
        [this] {
            amount("Fedit1", "Berufsverband", P::Berufsverbaende, Help{60});
            amount("Fedit2", "Umzug", P::W_umzug, Help{60});
            amount("Fedit3", "BewerbungsKost.", P::W_bewerb, Help{60});
            amount("Fedit4", "Arbeitskleidung", P::W_arb_kl, Help{60});
            amount("Fedit5", "Weitere WK.", P::Weitere_wk, Help{60});
        },
        [this] {
            amount("Fedit6", "Kontogebühren", P::W_kontogeb, Help{60});
            amount("Fedit7", "Fortbildungskost.", P::W_fortb, Help{60});
            amount("Fedit8", "Fachliteratur", P::W_fachlit, Help{60});
            amount("Fedit9", "Computer", P::W_computer, Help{60});
        },
    });
}

/// The stored total agrees with the stored amounts from now on, also after Abbruch.
void TForm12::opened() {
    DetailDialog::opened();
    add_up(current_values());
}

void TForm12::add_up(PersonValues& values) const {
    values[P::Summe_weitere_wk] = calc_weitere(values);
}

} // namespace orv
