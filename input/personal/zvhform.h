#pragma once

#include "app/fields/dialog.h"

namespace orv {

/// The names, address and bank account that only the printed forms need.
class TForm4 : public InputDialog {
public:
    explicit TForm4(QWidget* opener);
};

} // namespace orv
