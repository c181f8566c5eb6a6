#pragma once

#include "app/fields/dialog.h"

namespace orv {

/// The sum of the receipts from capital. A negative sum leaves the total as it was.
double calc_kapitaleinnahmen(const PersonValues& values);

/// Capital income of one person.
class TBtnBottomDlg3 : public InputDialog {
public:
    explicit TBtnBottomDlg3(QWidget* opener);

private:
    bool confirm() override;
};

} // namespace orv
