#pragma once

#include "input/employment/detail_dialog.h"

namespace orv {

/// The monthly flat rates on top of the lump sum of every employee; 0 without any such month.
double calc_bes_pausch(const PersonValues& values);

/// The flat rates of journalists, artistes and soloists, for one person.
class TForm5 : public DetailDialog {
public:
    explicit TForm5(QWidget* opener);

private:
    void add_up(PersonValues& values) const override;
};

} // namespace orv
