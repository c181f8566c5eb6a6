#pragma once

#include "input/employment/detail_dialog.h"

namespace orv {

/// The sum of the nine kinds of further work expenses.
double calc_weitere(const PersonValues& values);

/// Further work expenses of one person.
class TForm12 : public DetailDialog {
public:
    explicit TForm12(QWidget* opener);

private:
    void opened() override;
    void add_up(PersonValues& values) const override;
};

} // namespace orv
