#pragma once

#include "app/fields/dialog.h"

namespace orv {

/// The configuration dialog.
class TTabbedNotebookDlg : public Dialog {
public:
    explicit TTabbedNotebookDlg(QWidget* opener);

private:
    void general_page();
    void calculators_page();
    bool confirm() override;
};

} // namespace orv
