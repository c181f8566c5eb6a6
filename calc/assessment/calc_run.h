#pragma once

#include "calc/household.h"

namespace orv::calc {

enum class Init { new_case, results_only };

/// Clears every result and gives the side calculators their defaults; a new case also loses its entries.
void init_case(Household& household, Init scope);

/// The whole assessment. Each step reads what the steps before it left in the household.
void calc_run(Household& household);

} // namespace orv::calc
