#pragma once

#include "calc/household.h"

#include <string_view>

namespace orv::calc {

/// The date flags, the yearly deduction and the building children of both persons' homes.
void prepare_home_objects(Household& household);

/// The children who count for the building child allowance of the owner's home.
double baukindergeld_children(const Household& household, const Person& owner);

/// The home-ownership allowance with its child allowance for at most `children`, and the costs before moving
/// in.
void eigenheimzulage(Person& owner, std::string_view building_date, double children);

} // namespace orv::calc
