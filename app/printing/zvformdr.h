#pragma once

#include "app/printing/print_dialog.h"

namespace orv {

/// Previews and prints one page of the official forms at a time, with the current case's figures.
class TBtnBottomDlg12 : public PrintDialog {
public:
    explicit TBtnBottomDlg12(QWidget* opener);

private:
    void page_buttons();
    void read_case();
    void opened() override;
    std::vector<Page> lay_out(int document) const override;
    QString job_title(int document) const override;
};

} // namespace orv
