#pragma once

#include "calc/household.h"

namespace orv::calc {

/// The child benefit of one month. `children` may end in a half.
double kindergeld_month(const Config& config, Year year, double children);

/// The child benefit of the year, the full child allowance and the one for the months of entitlement.
void child_step(Household& household);

} // namespace orv::calc
