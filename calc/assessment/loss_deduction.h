#pragma once

#include "calc/household.h"

namespace orv::calc {

/// Takes the losses of other years off the Einkommen and notes what remains of each.
void loss_deduction(Household& household);

} // namespace orv::calc
