#pragma once

#include "input/employment/detail_dialog.h"

namespace orv {

/// Sets the sum of the payments that earn the lower savings bonus, and the sum of all payments.
void calc_sparzul(PersonValues& values);

/// Capital-forming payments of one person, with their contracts.
class TForm13 : public DetailDialog {
public:
    explicit TForm13(QWidget* opener);

private:
    void savings_page();
    void securities_page();
    void opened() override;
    void add_up(PersonValues& values) const override;
};

} // namespace orv
