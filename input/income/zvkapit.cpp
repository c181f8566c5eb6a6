/*
 * Collects five kinds of capital receipts and two further amounts, and on OK stores the receipts'
 * total beside them.
 */
#include "input/income/zvkapit.h"

namespace orv {

double calc_kapitaleinnahmen(const PersonValues& values) {
    const double receipts =
        values.sum(P::Sparguthaben, P::Bausparguthaben, P::Wertpapiere, P::Aktien, P::K_lebensversicherung);
    // A sum of -50 returns the Kapital_einnahmen already held in the values, while a sum of 0
    // replaces it with 0.
    return receipts < 0 ? values[P::Kapital_einnahmen] : receipts;
}

TBtnBottomDlg3::TBtnBottomDlg3(QWidget* opener) : InputDialog(opener, "Kapitaleinkünfte", Help{21}) {
    amount("Edit1", "Sparguthaben", P::Sparguthaben, Help{87});
    amount("Edit2", beside("Bausparguthaben"), P::Bausparguthaben, Help{87});
    amount("Edit3", "Festverz.Wertpap", P::Wertpapiere, Help{87});
    amount("Edit4", beside("Aktien+Anteile"), P::Aktien, Help{87});
    amount("Edit5", "Lebensversich.", P::K_lebensversicherung, Help{87});
    amount("Edit6", "Werbungskosten", P::W_kapital_werbungskosten, Help{88});
    amount("Edit7", beside("Solidaritätszuschl."), P::Kapital_solidarit, Help{88});
}

bool TBtnBottomDlg3::confirm() {
    read_all();
    put_all();
    // The total is worked out from the stored values, so it has to follow put_all().
    current_values()[P::Kapital_einnahmen] = calc_kapitaleinnahmen(current_values());
    return true;
}

} // namespace orv
