#pragma once

#include "calc/household.h"

namespace orv::calc {

/// Gives the provident-expense calculator its default year.
void vorsorge_year_setup(WorkArea& work_area, const Config& config);

} // namespace orv::calc
