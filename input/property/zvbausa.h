#pragma once

#include "app/fields/dialog.h"
#include "input/property/home_purchase.h"

namespace orv {

/// §§ 7b, 10e EStG: the depreciation and such interest as the home's age allows. It may be negative.
double calc_bausa(const PersonValues& values, const HomePurchase& purchase);

/// Depreciation, interest or a rental value of the own use mark the home as one that its owner lives in.
void mark_self_used(PersonValues& values);

/// The deduction as the calculation takes it: none of the home's own costs count unless the home is
/// marked as self-used.
double deduction_taken(PersonValues values, const HomePurchase& purchase);

/// The special-expense deduction for one person's self-used home.
class TBtnBottomDlg14 : public InputDialog {
public:
    TBtnBottomDlg14(QWidget* opener, const HomePurchase& purchase);

private:
    bool confirm() override;

    double afa_insg_ = 0;
    double bausa_ergebnis_ = 0;
};

} // namespace orv
