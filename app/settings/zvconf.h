#pragma once

#include "app/fields/dialog.h"

namespace orv {

/// The configuration dialog.
class TTabbedNotebookDlg : public Dialog {
public:
    explicit TTabbedNotebookDlg(QWidget* opener);

private:
    /// A number field that takes what steuer.cnf may hold for its value.
    Field& setting(const QString& name, const Caption& label, C slot, Help help);
    void general_page();
    void calculators_page();
    bool confirm() override;
};

} // namespace orv
