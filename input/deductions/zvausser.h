#pragma once

#include "app/fields/dialog.h"

namespace orv {

/// All burdens of one person as one figure for display, before the reasonable own share.
double calc_csum_aussergew(const PersonValues& values);

/// Extraordinary burdens of one person.
class TTabbedNotebookDlg2 : public InputDialog {
public:
    explicit TTabbedNotebookDlg2(QWidget* opener);

private:
    void burdens_with_own_share();
    void burdens_without_own_share();
    void open_child_care();
    bool check_twelve_months() const;
    bool confirm() override;
};

} // namespace orv
