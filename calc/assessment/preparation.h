#pragma once

#include "calc/household.h"

namespace orv::calc {

/// Derives the flags, texts and totals per person that the later steps and the report read.
void prepare_case(Household& household);

/// What a single person's case hands back in the wife's array: what the run derived for the household, and
/// her own entries as they came, which it left out.
SlotArray<P, Single> wife_as_handed_back(const Person& wife, const SlotArray<P, Single>& entries);

/// First name and surname in one text, with "@" for the blank.
void build_display_name(Household& household);

} // namespace orv::calc
