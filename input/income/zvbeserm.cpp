/*
 * Takes the special reductions and foreign tax of one person and leaves their sum as a result for
 * the case-input form. On confirming, the entries are stored first and then added up from the
 * stored values.
 */
#include "input/income/zvbeserm.h"

namespace orv {

// Wahl_par34c is left out because it holds a choice, 1 or 2, and not an amount.
double calc_cbes_erm(const PersonValues& values) {
    return values.sum(P::Vermoegensw_argbg, P::D_ausl_eink_kein_doppelb, P::Ausl_eink_kein_d_a_steuer,
                      P::Ausl_steuer_par34c, P::Arbpl_schaffen);
}

TBtnBottomDlg7::TBtnBottomDlg7(QWidget* opener)
    : InputDialog(opener, "Besondere Ermäßigungen/Ausländische Steuer", Help{35}) {
    group("Falls Vermögenswirksame Leistungen als Arbeitgeber",
          [this] { amount("Edit1", "Ermäßigungsbetrag:", P::Vermoegensw_argbg, Help{184}); });
    amount("Edit2", "Ausl.Einkünfte 34c, Abs I,II,V", P::D_ausl_eink_kein_doppelb, Help{185});
    amount("Edit3", "Ausl.Steuer", P::Ausl_eink_kein_d_a_steuer, Help{186});
    radio_group("Wahlrecht beim Abzug der Ausl.Steuer", P::Wahl_par34c, Help{187},
                {{"RadioButton1", "von ESt §34c I", 1},
                 {"RadioButton2", "Gesamtbetr. der Eink. § 34c II (Antrag)", 2}});
    amount("Edit4", "Ausl. Steuer §34c III", P::Ausl_steuer_par34c, Help{188});
    amount("Edit5", "Nach §24 EStG  enthaltene Beträge", P::Arbpl_schaffen, Help{189});
}

bool TBtnBottomDlg7::confirm() {
    read_all();
    put_all();
    // Needs put_all() before it, or the sum would come from the previous entries.
    current_results()[S::Anzeige_bes_ermaessigung] = calc_cbes_erm(current_values());
    return true;
}

} // namespace orv
