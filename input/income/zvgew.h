#pragma once

#include "app/fields/dialog.h"

namespace orv {

/// Trade income of one person.
class TBtnBottomDlg1 : public InputDialog {
public:
    explicit TBtnBottomDlg1(QWidget* opener);
};

} // namespace orv
