#pragma once

#include "calc/config.h"

namespace orv::calc {

enum class PayPeriod { none, year, month, week, day };

/// The solidarity surcharge on the tax of one period, not rounded and never below 0.
double soli_zuschlag(const Config& config, Year year, PayPeriod period, int tax_class, double tax);

} // namespace orv::calc
