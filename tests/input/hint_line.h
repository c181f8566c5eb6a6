#pragma once

#include "app/fields/dialog.h"

namespace orv {

/// Stands for the case-input form, whose hint line the input dialogs use.
class Opener : public Dialog {
public:
    Opener() : Dialog(nullptr, "Eingabe", Help{}) { hint_line("Hint"); }
};

} // namespace orv
