#pragma once

#include "calc/household.h"

namespace orv::calc {

/// The taxable income and its tariff tax: without child allowance, with all of it, and with it pro rata.
void taxable_income_and_tariff(Household& household);

} // namespace orv::calc
