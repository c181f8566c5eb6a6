/*
 * Builds an input dialog whose constructor ties four amount fields to value slots; it overrides
 * nothing, so opening, checking and storing follow the behaviour of the base dialog.
 */
#include "input/income/zvdoppab.h"

namespace orv {

TBtnBottomDlg5::TBtnBottomDlg5(QWidget* opener)
    : InputDialog(opener, "Doppelbest.Abk./Außerordentl.Eink", Help{32}) {
    amount("Edit1", "Nach Doppelbest.Abk.Steuerfrei", P::Doppel_steuerfrei, Help{124});
    amount("Edit2", "Darin außerordentliche Eink.", P::Doppel_ausserord_stfr, Help{125});
    heading("Sonstige außerordentliche Einkünfte:");
    amount("Edit3", "Entschädigungen  §24 Nr.1 EStG", P::Entschaedigungen, Help{126});
    amount("Edit4", "Nutzungsvergütungen §24 Nr.3 EStG", P::Nutzungsverguetungen, Help{126});
}

} // namespace orv
