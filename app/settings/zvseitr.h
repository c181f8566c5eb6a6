#pragma once

#include "app/fields/dialog.h"

namespace orv {

/// The margins by which each page of the official forms is shifted on the paper.
class TBtnBottomDlg9 : public Dialog {
public:
    explicit TBtnBottomDlg9(QWidget* opener);
};

} // namespace orv
