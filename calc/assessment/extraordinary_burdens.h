#pragma once

#include "calc/household.h"

namespace orv::calc {

/// The extraordinary burdens and their lump sums, and after them the Einkommen.
void extraordinary_burdens(Household& household);

/// The months in care of all children but the first.
double care_months_of_further_children(const Person& person);

/// The deductible part of what a person paid for household employment.
double household_employment(const Person& person);

} // namespace orv::calc
