#pragma once

#include "app/fields/dialog.h"

namespace orv {

/// Income of one person from agriculture and forestry.
class TBtnBottomDlg : public InputDialog {
public:
    explicit TBtnBottomDlg(QWidget* opener);
};

} // namespace orv
