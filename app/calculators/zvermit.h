#pragma once

#include "app/calculators/side_calculator.h"

namespace orv {

/// The calculator for the deductions from one pay of an employee.
class TForm30 : public SideCalculator {
public:
    explicit TForm30(QWidget* opener);

private:
    void input_column();
    void result_column();
    void output_journal();
    void vorbereiten() override;
    void clear_inputs() override;
};

} // namespace orv
