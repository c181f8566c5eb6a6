#pragma once

#include "calc/household.h"

namespace orv::calc {

/// In W::Erm_kist_prozent of a new case, until wage_tax_setup puts the configured rate in its place.
inline constexpr double church_rate_not_chosen = -1;

/// Gives the wage-deduction calculator its defaults, unless the configuration switches it off.
void wage_tax_setup(WorkArea& work_area, const Config& config);

} // namespace orv::calc
