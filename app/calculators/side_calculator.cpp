/*
 * Ties a calculator's input fields to its library call, so that opening the window, changing an
 * input and clearing the case lead through the same calculation.
 */
#include "app/calculators/side_calculator.h"

#include "app/printing/text_printing.h"
#include "app/store/library.h"

namespace orv {

SideCalculator::SideCalculator(QWidget* opener, const QString& title, Help help, Action calculate)
    : Dialog(opener, title, help), calculate_(std::move(calculate)) {
    recalculate_with([this] {
        put_all();
        calculate_();
    });
    hint_line("Panel1");
}

double SideCalculator::default_year_code() {
    // A configured year of 1997 gives 7.
    return config_values[C::Jahr_voreinstellung] - year_code_base;
}

// The order matters: vorbereiten writes over values of the fresh case, and Dialog::opened, which
// loads the fields and recalculates, must find both steps done.
void SideCalculator::opened() {
    CallHelp(help_of(*this));
    fall_init();
    vorbereiten();
    Dialog::opened();
}

void SideCalculator::clear_button() {
    tool_button("SpeedButton1", Glyph::clear, "Daten löschen", [this] {
        // A new case brings back the inputs that the library saw last, so it must see the empty ones.
        clear_inputs();
        calculate_();
        opened();
    });
}

void SideCalculator::page_tools(const QString& print_hint) {
    tool_button("SpeedButton2", Glyph::print, print_hint, [this] { print_window(*this); });
    tool_button("SpeedButton4", Glyph::printer_setup, "Druckereinstellung", set_up_printer);
    calculator_button("SpeedButton3");
}

} // namespace orv
