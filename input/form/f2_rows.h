#pragma once

#include "orvcalc/slots.h"
#include "platform/help.h"

#include <variant>
#include <vector>

class QWidget;

namespace orv {

/// The pages of the case-input form from which dialogs are opened.
enum class FormPage { grundangaben, kinder, einnahmen, ausgaben };

/// A row of the case-input form whose "F2" buttons lead to an input dialog.
struct F2Row {
    struct Names {
        const char* field;
        const char* button;
    };
    /// Stands for the total of a dialog that has none.
    struct NoTotal {};
    enum class Afterwards { nothing, quick_calculation };

    FormPage page;
    const char* caption;
    Help help;
    /// The taxpayer's controls, and the wife's unless the dialog serves the whole case.
    std::vector<Names> persons;
    void (*run)(QWidget* opener);
    std::variant<NoTotal, P, S> total;
    Afterwards afterwards;
};

/// In the order in which they stand on their pages.
const std::vector<F2Row>& f2_rows();

} // namespace orv
