#pragma once

#include "calc/household.h"

namespace orv::calc {

/// The extraordinary burdens and their lump sums, and after them the Einkommen.
void extraordinary_burdens(Household& household);

/// The deductible part of what a person paid for household employment.
double household_employment(const Person& person);

} // namespace orv::calc
