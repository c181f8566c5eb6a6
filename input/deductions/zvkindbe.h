#pragma once

#include "app/fields/dialog.h"

namespace orv {

/// Child-care costs of one person.
class TBtnBottomDlg6 : public InputDialog {
public:
    explicit TBtnBottomDlg6(QWidget* opener);

private:
    void months_row(int first_child, int last_child);
};

} // namespace orv
