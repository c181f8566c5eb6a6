#pragma once

#include "calc/household.h"
#include "calc/report/report_writer.h"

namespace orv::calc {

/// What the main program sends for a text that the user left blank.
inline constexpr std::string_view blank_text = "_";

/// The calculation report with its explanations or, if `listing`, the listing of the entered values.
void write_report(const Household& household, bool listing, ReportWriter& writer);

/// From the incomes to the amount to pay or to be refunded.
void write_calculation(const Household& household, ReportWriter& writer);

/// How some of the amounts came about, and what the taxpayer has to apply for or to check.
void write_explanations(const Household& household, ReportWriter& writer);

/// Every text and value that is not empty, under the name of its slot.
void write_listing(const Household& household, ReportWriter& writer);

} // namespace orv::calc
