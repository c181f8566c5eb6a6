#pragma once

#include "app/fields/dialog.h"

namespace orv {

/// Pensions and other income of one person.
class TBtnBottomDlg4 : public InputDialog {
public:
    explicit TBtnBottomDlg4(QWidget* opener);

private:
    void annuity_rows();
    bool confirm() override;
};

} // namespace orv
