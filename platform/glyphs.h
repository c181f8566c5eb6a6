#pragma once

#include <QIcon>

namespace orv {

/// The pictures of the tool buttons, and `application` for the window icon.
enum class Glyph {
    new_case,
    open_case,
    save_case,
    save_listing,
    print_form,
    print,
    printer_setup,
    margins,
    wage_deductions,
    example,
    quit,
    calculator,
    back,
    show_input,
    show_results,
    clear,
    journal,
    more,
    application,
};

/// A line drawing in the palette's colours, drawn afresh for every size.
QIcon glyph_icon(Glyph glyph);

} // namespace orv
