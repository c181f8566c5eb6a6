#pragma once

#include "app/fields/dialog.h"

namespace orv {

/// The configuration dialog.
class TTabbedNotebookDlg : public Dialog {
public:
    /// Where the focus is as the dialog opens: a command for the left margin leads to its field.
    enum class Start { first_field, left_margin };

    explicit TTabbedNotebookDlg(QWidget* opener, Start start = Start::first_field);

private:
    /// A number field that takes what steuer.cnf may hold for its value.
    Field& setting(const QString& name, const Caption& label, C slot, Help help);
    void general_page();
    void calculators_page();
    void opened() override;
    bool confirm() override;

    Start start_;
};

} // namespace orv
