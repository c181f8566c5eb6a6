#pragma once

#include "app/fields/dialog.h"
#include "input/property/home_purchase.h"

namespace orv {

struct Eigenheimzulage {
    double basic = 0;
    double for_children = 0;
};

/// The children of the case, those with half an allowance counted as half.
double children_of_the_case();

/// § 9 EigZulG: the yearly allowance. The children in the household count up to the children of the case.
/// What exceeds its share of the cost comes off the children's part first.
Eigenheimzulage calc_eigenheimzulage(const PersonValues& values, const HomePurchase& purchase,
                                     double children = children_of_the_case());

/// The home-ownership allowance of one person.
class TBtnBottomDlg13 : public InputDialog {
public:
    TBtnBottomDlg13(QWidget* opener, const HomePurchase& purchase);

private:
    bool confirm() override;

    Eigenheimzulage allowance_;
};

} // namespace orv
