#pragma once

#include "app/fields/dialog.h"

namespace orv {

/// Income of one person from self-employment.
class TBtnBottomDlg2 : public InputDialog {
public:
    explicit TBtnBottomDlg2(QWidget* opener);
};

} // namespace orv
