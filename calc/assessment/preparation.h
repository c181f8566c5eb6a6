#pragma once

#include "calc/household.h"

namespace orv::calc {

/// Derives the flags, texts and totals per person that the later steps and the report read.
void prepare_case(Household& household);

/// First name and surname in one text, with "@" for the blank.
void build_display_name(Household& household);

} // namespace orv::calc
