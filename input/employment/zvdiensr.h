#pragma once

#include "input/employment/detail_dialog.h"

namespace orv {

/// Meal allowances at the configured rates and the costs of the trips, less what was reimbursed.
double calc_dienst(const PersonValues& values);

/// Business trips of one person.
class Tform10 : public DetailDialog {
public:
    explicit Tform10(QWidget* opener);

private:
    void add_up(PersonValues& values) const override;
};

} // namespace orv
