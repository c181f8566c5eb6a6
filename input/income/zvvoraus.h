#pragma once

#include "app/fields/dialog.h"

namespace orv {

/// The sum of the prepayments. Corporation tax that was refunded is not among them.
double calc_cvors_sum(const PersonValues& values);

/// Tax prepayments of one person.
class TBtnBottomDlg8 : public InputDialog {
public:
    explicit TBtnBottomDlg8(QWidget* opener);

private:
    void opened() override;
    bool confirm() override;
};

} // namespace orv
