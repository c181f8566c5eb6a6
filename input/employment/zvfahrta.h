#pragma once

#include "input/employment/detail_dialog.h"

namespace orv {

/// Whether a disability entitles the person to the raised rates.
bool erhoehte_pauschale(double percentage, double walking_flag);

/// The configured rate per km of one-way distance; 0 as long as no vehicle is chosen.
double calc_pausch(double vehicle, bool raised);

/// Sets the cost of each of the four routes, and the total, which is never negative.
void calc_sum_fahrten(PersonValues& values);

/// Commuting costs of one person: four routes by private vehicle, and public transport.
class TForm7 : public DetailDialog {
public:
    explicit TForm7(QWidget* opener);

private:
    void route_page(int index);
    void public_transport_page();
    void add_up(PersonValues& values) const override;
};

} // namespace orv
