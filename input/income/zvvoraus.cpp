/*
 * Collects tax prepayments and keeps their sum in a result slot. The sum is refreshed from the
 * stored values both on opening and after OK has stored the fields.
 */
#include "input/income/zvvoraus.h"

namespace orv {

double calc_cvors_sum(const PersonValues& values) {
    return values.sum(P::Vor_kapitalertrsteuer, P::Vor_koerperschsteuer, P::Vor_solidaritaet,
                      P::Vor_einkommensteuer, P::Vor_ev_kirchensteuer, P::Vor_rk_kirchensteuer);
}

TBtnBottomDlg8::TBtnBottomDlg8(QWidget* opener) : InputDialog(opener, "Steuervorauszahlungen", Help{190}) {
    amount("Fedit1", "Vergütete Körperschaftsteuer", P::Verg_koerperschsteuer, Help{});
    amount("Edit2", "Anrech. Körperschaftsteuer", P::Vor_koerperschsteuer, Help{190});
    amount("Edit1", "Anrech. Kapitalertragsteuer", P::Vor_kapitalertrsteuer, Help{190});
    heading("Geleistete Steuervorauszahlungen:");
    amount("Edit3", "Einkommensteuer", P::Vor_einkommensteuer, Help{190});
    amount("Edit4", "Solidaritätszuschlag:", P::Vor_solidaritaet, Help{190});
    amount("Edit5", "Kirchensteuer rk", P::Vor_rk_kirchensteuer, Help{190});
    amount("Edit6", "Kirchensteuer ev", P::Vor_ev_kirchensteuer, Help{190});
}

void TBtnBottomDlg8::opened() {
    InputDialog::opened();
    // Written on opening too, so the result matches the stored prepayments before anything is
    // typed.
    current_results()[S::Anzeige_vorauszahlungen] = calc_cvors_sum(current_values());
}

bool TBtnBottomDlg8::confirm() {
    read_all();
    put_all();
    // calc_cvors_sum reads the stored values, so this has to follow put_all(); placed earlier it
    // would add up the previous entries.
    current_results()[S::Anzeige_vorauszahlungen] = calc_cvors_sum(current_values());
    return true;
}

} // namespace orv
