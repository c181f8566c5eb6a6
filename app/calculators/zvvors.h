#pragma once

#include "app/calculators/side_calculator.h"

namespace orv {

/// The calculator for the maximum amount and the lump sum of provident expenses.
class TBtnBottomDlg11 : public SideCalculator {
public:
    explicit TBtnBottomDlg11(QWidget* opener);

private:
    void taxpayer_column();
    void wife_column();
    void vorbereiten() override;
    void clear_inputs() override;
};

} // namespace orv
