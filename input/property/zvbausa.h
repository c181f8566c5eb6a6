#pragma once

#include "app/fields/dialog.h"
#include "input/property/home_purchase.h"

namespace orv {

/// §§ 7b, 10e EStG: the depreciation and such interest as the home's age allows. It may be negative.
double calc_bausa(const PersonValues& values, const HomePurchase& purchase);

/// Depreciation or interest before moving in mark the home as one that its owner lives in.
void mark_self_used(PersonValues& values);

/// The deduction as the calculation takes it: none of the home's own costs count unless the home is
/// marked as self-used.
double deduction_taken(PersonValues values, const HomePurchase& purchase);

/// Where the total depreciation comes from.
enum class Depreciation {
    /// As stored, and open to typing over.
    as_stored,
    /// Worked out from the stored purchase prices for the date shown, as the calculation will do.
    worked_out,
};

/// The special-expense deduction for one person's self-used home.
class TBtnBottomDlg14 : public InputDialog {
public:
    TBtnBottomDlg14(QWidget* opener, const HomePurchase& purchase,
                    Depreciation depreciation = Depreciation::as_stored);

private:
    bool confirm() override;

    Depreciation depreciation_;
    double afa_insg_ = 0;
    double bausa_ergebnis_ = 0;
};

} // namespace orv
