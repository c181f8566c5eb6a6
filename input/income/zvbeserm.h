#pragma once

#include "app/fields/dialog.h"

namespace orv {

/// The total that the case-input form shows for the special reductions.
double calc_cbes_erm(const PersonValues& values);

/// Special reductions and foreign tax of one person.
class TBtnBottomDlg7 : public InputDialog {
public:
    explicit TBtnBottomDlg7(QWidget* opener);

private:
    bool confirm() override;
};

} // namespace orv
