#pragma once

#include "app/fields/dialog.h"
#include "input/property/home_purchase.h"
#include "input/property/zveighz.h"

namespace orv {

/// What one rented property comes to.
struct RentalSums {
    double flat_rate = 0;
    double income = 0;
};

/// For the first (0) or second (1) property: the rent less depreciation, interest, and either the
/// expenses or the flat rate for the floor area.
RentalSums calc_verm(const PersonValues& values, std::size_t property);

/// The allowance and the Vorkosten as one figure for display.
double calc_ezulage(const PersonValues& values, const HomePurchase& purchase,
                    double children = children_of_the_case());

/// The self-used home and the two rented properties of one person.
class TForm19 : public InputDialog {
public:
    explicit TForm19(QWidget* opener);

private:
    void own_home_page();
    void rental_page(std::size_t property);
    HomePurchase purchase() const;
    bool accept_date(Field& entered);
    void report_invalid_date() const;
    void recalc_afa_ezul();
    void open_deduction();
    void open_allowance();
    bool check_either_or(const PersonValues& values, const HomePurchase& purchase);
    void opened() override;
    bool confirm() override;
    bool discard() override;
    bool close_requested() override { return discard(); }

    double bausa_ergebnis_ = 0;
    double eigenheim_summe_ = 0;
    std::array<RentalSums, 2> rental_sums_;
    PersonValues opened_values_;
    QString opened_date_;
};

} // namespace orv
