#pragma once

#include "calc/household.h"

namespace orv::calc {

/// The incomes from agriculture, trade, self-employment, employment and capital.
void income_per_kind(Household& household);

/// The rental and the other income, and each person's sum of incomes.
void income_sums(Household& household);

/// The Gesamtbetrag der Einkünfte, which may be negative.
void total_income(Household& household);

/// The tax-free part of a year's pension payments.
double versorgungs_freibetrag_year(const Config& config, double versorgungsbezuege);

/// The taxable share of a life annuity that began at this age, as a fraction.
double ertragsanteil(double age);

} // namespace orv::calc
