#pragma once

#include "app/printing/print_dialog.h"

namespace orv {

/// Previews and prints the explanatory sheets that the user encloses with the return.
class TBtnBottomDlg10 : public PrintDialog {
public:
    explicit TBtnBottomDlg10(QWidget* opener);

private:
    void topic_buttons();
    void refresh() override;
    std::vector<Page> lay_out(int document) const override;
    QString job_title(int document) const override;

    QString shown_key_;
};

} // namespace orv
