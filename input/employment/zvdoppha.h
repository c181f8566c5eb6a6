#pragma once

#include "input/employment/detail_dialog.h"

namespace orv {

/// Trips, lodging and meals, less what was reimbursed.
double calc_dopp(const PersonValues& values);

/// The second household of one person at the place of work.
class TForm8 : public DetailDialog {
public:
    explicit TForm8(QWidget* opener);

private:
    void add_up(PersonValues& values) const override;
};

} // namespace orv
