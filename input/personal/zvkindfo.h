#pragma once

#include "app/fields/dialog.h"

namespace orv {

/// The names, birth dates and homes of up to four children, for the printed forms.
class TForm15 : public InputDialog {
public:
    explicit TForm15(QWidget* opener);

private:
    void child_block(int child, T first_name, T birth_date, T home);
};

} // namespace orv
