#pragma once

#include "app/fields/dialog.h"
#include "input/property/home_purchase.h"

namespace orv {

/// §§ 7b, 10e EStG: a yearly share of the building and half the land, up to a maximum, and what is
/// added for building measures and earlier years.
double calc_afa(const PersonValues& values, const HomePurchase& purchase);

/// Depreciation of one person's self-used home.
class TForm20 : public InputDialog {
public:
    TForm20(QWidget* opener, HomePurchase purchase);

private:
    void purchase_date_row();
    bool confirm_four_years();
    bool confirm() override;

    HomePurchase purchase_;
    double afa_ = 0;
};

} // namespace orv
