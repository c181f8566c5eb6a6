#pragma once

#include "app/fields/dialog.h"

namespace orv {

/// Income of one person under a double-taxation agreement, and extraordinary income.
class TBtnBottomDlg5 : public InputDialog {
public:
    explicit TBtnBottomDlg5(QWidget* opener);
};

} // namespace orv
