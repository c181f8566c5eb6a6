/*
 * Sets up a two-field dialog for trade profit; reading and storing stay with the base dialog.
 */
#include "input/income/zvgew.h"

namespace orv {

TBtnBottomDlg1::TBtnBottomDlg1(QWidget* opener) : InputDialog(opener, "Gewerbebetrieb", Help{18}) {
    amount("Edit1", "Gewinn", P::Gewerbe_gewinn, Help{39});
    amount("Edit2", "Darin: Veräußerungsgewinn nach \n§16,17 EStG", P::V_gewerbe_veraeuss_gewinn, Help{40});
}

} // namespace orv
