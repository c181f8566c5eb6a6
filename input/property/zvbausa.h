#pragma once

#include "app/fields/dialog.h"
#include "input/property/home_purchase.h"

namespace orv {

/// §§ 7b, 10e EStG: the depreciation and such interest as the home's age allows. It may be negative.
double calc_bausa(const PersonValues& values, const HomePurchase& purchase);

/// The special-expense deduction for one person's self-used home.
class TBtnBottomDlg14 : public InputDialog {
public:
    TBtnBottomDlg14(QWidget* opener, const HomePurchase& purchase);

private:
    bool confirm() override;

    double bausa_ergebnis_ = 0;
};

} // namespace orv
