#pragma once

#include "app/fields/dialog.h"
#include "input/property/home_purchase.h"

namespace orv {

struct Eigenheimzulage {
    double basic = 0;
    double for_children = 0;
};

/// § 9 EigZulG: the yearly allowance. What exceeds its share of the cost comes off the children's part first.
Eigenheimzulage calc_eigenheimzulage(const PersonValues& values, const HomePurchase& purchase);

/// The home-ownership allowance of one person.
class TBtnBottomDlg13 : public InputDialog {
public:
    TBtnBottomDlg13(QWidget* opener, const HomePurchase& purchase);

private:
    bool confirm() override;

    Eigenheimzulage allowance_;
};

} // namespace orv
