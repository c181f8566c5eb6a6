#pragma once

#include "calc/household.h"

namespace orv::calc {

/// From the tariff tax to the taxes assessed, and on to what remains to be paid or refunded.
void assessment(Household& household);

} // namespace orv::calc
