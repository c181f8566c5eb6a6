#pragma once

#include "calc/household.h"
#include "calc/wage_tax/journal.h"

namespace orv::calc {

/// In W::Erm_kist_prozent of a new case, until wage_tax_setup puts the configured rate in its place.
inline constexpr double church_rate_not_chosen = -1;

/// Gives the wage-deduction calculator its defaults, unless the configuration switches it off.
void wage_tax_setup(WorkArea& work_area, const Config& config);

/// The deductions of one pay period and, if asked for, their block in the journal.
/// For a year, a period or a tax class that does not exist every result is 0.
void wage_tax_run(WorkArea& work_area, const Config& config, Journal& journal);

} // namespace orv::calc
