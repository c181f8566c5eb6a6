#pragma once

#include "app/fields/dialog.h"

namespace orv {

/// The work area counts years from 1990.
inline constexpr int year_code_base = 1990;

/// What the two side calculators share: they start from the defaults of a new case, and every change
/// of an input goes through the library and shows its results.
class SideCalculator : public Dialog {
protected:
    /// `calculate` is the library call on `zusatz_values`.
    SideCalculator(QWidget* opener, const QString& title, Help help, Action calculate);

    static double default_year_code();

    /// The tool buttons that follow a calculator's own; `print_hint` is that of the first.
    void page_tools(const QString& print_hint);
    void clear_button();

private:
    void opened() override;

    /// Sets the inputs that come from the configuration.
    virtual void vorbereiten() = 0;
    /// Empties the inputs that a new case leaves alone.
    virtual void clear_inputs() = 0;

    Action calculate_;
};

} // namespace orv
