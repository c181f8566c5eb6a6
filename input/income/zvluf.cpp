/*
 * Sets up a dialog with two amounts, each under its own heading and in its own slot; no total is
 * formed here.
 */
#include "input/income/zvluf.h"

namespace orv {

TBtnBottomDlg::TBtnBottomDlg(QWidget* opener) : InputDialog(opener, "Land und Forstwirtschaft", Help{17}) {
    heading("Einkünfte aus Land- und Forstwirtschaft");
    amount("Edit1", "Einkünfte nach § 13", P::Land_und_forstwirtschaft, Help{37});
    heading("Einkünfte aus L.u.F. nach §13a (Kleinbetrieb)");
    amount("Edit2", "Einkünfte nach §13a", P::Land_u_fpar13a, Help{38});
}

} // namespace orv
