#pragma once

#include "calc/amounts.h"

#include <orvcalc/slots.h>

namespace orv::calc {

/// The side calculators also know the figures of the year after the tax year.
enum class Year { tax_year, following_year };

/// The calculators name a year by its distance from this one.
inline constexpr double year_code_origin = 1990;

/// The rates, limits and switches that SETUPPROZ hands over.
struct Config : SlotArray<C, Single> {
    /// Of a pair of figures, the one in force in `year`.
    double of_year(C tax_year_slot, Year year) const {
        return (*this)[slot_after(tax_year_slot, year == Year::tax_year ? 0 : 1)];
    }
};

/// What is in force until the first SETUPPROZ.
Config built_in_config();

} // namespace orv::calc
