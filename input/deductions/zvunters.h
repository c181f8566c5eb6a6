#pragma once

#include "input/deductions/write_through_dialog.h"

namespace orv {

/// What was paid to one person in need over the whole year.
struct Support {
    double residence = 0;
    bool couple = false;
    double expenses = 0;
    double expenses_of_others = 0;
    double own_income = 0;
};

/// § 33a Abs. 1 EStG: the household's share of the maximum, less the person's own income, in whole DM.
double calc_unterst(const Support& support, double maximum, double free_income);

/// Support of up to four persons in need, and the receipts that raise its sacrifice limit.
class TTabbedNotebookDlg3 : public WriteThroughDialog {
public:
    explicit TTabbedNotebookDlg3(QWidget* opener);

private:
    void person_page(int index);
    void sacrifice_limit_page();
    void Dorecalc();
    void opened() override;

    double within_sacrifice_limit_ = 0;
};

} // namespace orv
