#pragma once

#include "input/employment/detail_dialog.h"

namespace orv {

/// Commuting costs of one person: four routes by private vehicle, and public transport.
class TForm7 : public DetailDialog {
public:
    explicit TForm7(QWidget* opener);

private:
    void route_page(int index);
    void public_transport_page();
    void add_up(PersonValues& values) const override;
};

} // namespace orv
