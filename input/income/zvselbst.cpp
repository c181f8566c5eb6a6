/*
 * Sets up a dialog with two amounts, a profit and the disposal gain within it, using the base
 * dialog's storing.
 */
#include "input/income/zvselbst.h"

namespace orv {

TBtnBottomDlg2::TBtnBottomDlg2(QWidget* opener) : InputDialog(opener, "Selbständige Tätigkeit", Help{19}) {
    amount("Edit1", "Gewinn:", P::Selbst_taet_einnahmen, Help{39});
    amount("Edit2", "Darin Veräußerungsgewinn nach §18 Abs 3\nEStG:", P::V_selbst_taet_veraeuss_gewinn,
           Help{40});
}

} // namespace orv
