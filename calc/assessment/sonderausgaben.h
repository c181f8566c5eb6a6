#pragma once

#include "calc/household.h"

namespace orv::calc {

/// Church tax paid, donations, the other special expenses and the provident expenses.
void sonderausgaben(Household& household);

} // namespace orv::calc
