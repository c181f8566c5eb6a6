/*
 * Takes up to three annuities as rows of three fields, followed by four amounts for other income
 * and expenses. The constructor lays out the rows through annuity_rows, and confirm checks their
 * percentages before handing over to the base dialog.
 */
#include "input/income/zvrenten.h"

#include "app/fields/field_checks.h"

namespace orv {

TBtnBottomDlg4::TBtnBottomDlg4(QWidget* opener) : InputDialog(opener, "Renten/Sonstiges", Help{23}) {
    group({}, [this] { block([this] { annuity_rows(); }); });
    amount("Edit10", "Einnahmen aus wiederk. Bezügen außer Rente", P::Kr_wied_bezuege_keine_renten,
           Help{111});
    amount("Edit11", "Werbungskosten auf Renten und Wied. Bezüge", P::W_wied_bezuege_werb, Help{111});
    amount("Edit12", "Sonst. Eink., Spekulationsgew. über Freibetrag", P::E_wied_bezuege_einnahmen,
           Help{102});
    amount("Edit13", "Werbungskosten darauf", P::Ew_wied_bezuege_einn_werb, Help{103});
}

// Fields are numbered row by row, so Edit3, Edit6 and Edit9 form the percentage column that
// confirm looks up by name.
void TBtnBottomDlg4::annuity_rows() {
    column_heads({"Einnahmen aus \nRenten", "Wie alt beim \nersten Bezug", "oder:Ertrags-\nAnteil in %"});
    amount("Edit1", "1.", P::Renten_wied_bezuege, Help{110});
    amount("Edit2", beside(), P::Alter_erste_rentenbezug, Help{110});
    amount("Edit3", beside(), P::Renten_ertrag, Help{110});
    amount("Edit4", "2.", P::Renten2_wied_bezuege, Help{110});
    amount("Edit5", beside(), P::Alter2_erste_rentenbezug, Help{110});
    amount("Edit6", beside(), P::Renten2_ertrag, Help{110});
    amount("Edit7", "3.", P::Renten3_wied_bezuege, Help{110});
    amount("Edit8", beside(), P::Alter3_erste_rentenbezug, Help{110});
    amount("Edit9", beside(), P::Renten3_ertrag, Help{110});
}

bool TBtnBottomDlg4::confirm() {
    // The chain stops at the first percentage that fails, and the base confirm is then not
    // reached.
    return check_prozent(field("Edit3")) && check_prozent(field("Edit6")) && check_prozent(field("Edit9")) &&
           InputDialog::confirm();
}

} // namespace orv
