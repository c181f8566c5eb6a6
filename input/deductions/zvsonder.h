#pragma once

#include "app/fields/dialog.h"

namespace orv {

/// The insurance premiums. The employee's share of the social insurance is not among them.
double sum_versicherungen(const PersonValues& values);

/// Special expenses of one person.
class TForm24 : public InputDialog {
public:
    explicit TForm24(QWidget* opener);

private:
    void insurance_page();
    void unlimited_page();
    void donations_page();
    void loss_row();
    bool confirm() override;
};

} // namespace orv
