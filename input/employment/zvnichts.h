#pragma once

#include "app/fields/dialog.h"

namespace orv {

/// Wages and work expenses of one person. What its sub-dialogs have stored stays, even after Abbruch.
class TTabbedNotebookDlg1 : public InputDialog {
public:
    explicit TTabbedNotebookDlg1(QWidget* opener);

private:
    void income_page();
    void expenses_page();

    template <typename Details> Action details() {
        return [this] { run_dialog<Details>(this); };
    }
};

} // namespace orv
