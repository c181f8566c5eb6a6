#pragma once

#include "input/employment/detail_dialog.h"

namespace orv {

/// What can be deducted for a home office, which depends on the profession.
double calc_arbzi(const PersonValues& values);

/// The home office of one person.
class TForm11 : public DetailDialog {
public:
    explicit TForm11(QWidget* opener);

private:
    void add_up(PersonValues& values) const override;

    /// The profession code as the flags of the two check boxes.
    double limited_;
    double unlimited_;
};

} // namespace orv
