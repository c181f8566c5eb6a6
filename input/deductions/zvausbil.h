#pragma once

#include "input/deductions/write_through_dialog.h"

namespace orv {

/// One child in education over the whole year.
struct Education {
    bool away_from_home = false;
    double residence = 0;
    double months_over_18 = 0;
    double own_income = 0;
    double bafoeg = 0;
    bool halved = false;
};

/// For how many children of the case the entries give an allowance.
int kinder_mit_ausbildungsfreibetrag();

/// § 33a Abs. 2 EStG: the monthly amounts, less the child's grants and most of its own income.
double ausb_freibetrag(const Education& child);

/// Education allowances for up to five children.
class TForm14 : public WriteThroughDialog {
public:
    explicit TForm14(QWidget* opener);

private:
    void child_page(int index);
    void DoRecalc();
};

} // namespace orv
