#include "calc/assessment/soli.h"

#include "calc/assessment/statutory_amounts.h"

namespace orv::calc {
namespace {

constexpr double phase_in_rate = 0.2;

// § 3 SolZG: up to this tax there is no surcharge; half of it outside the splitting table.
double freigrenze(PayPeriod period, int tax_class) {
    constexpr double splitting_limits[] = {0, 2664, 222, 51.80, 7.40};
    const double limit = splitting_limits[static_cast<int>(period)];
    return tax_class == splitting_tax_class ? limit : limit / 2;
}

} // namespace

// § 4 SolZG: the full rate, but no more than a fifth of the tax above the limit.
double soli_zuschlag(const Config& config, Year year, PayPeriod period, int tax_class, double tax) {
    const double full = tax * config.of_year(C::Soli_satz, year) * 0.01;
    const double phased_in = (tax - freigrenze(period, tax_class)) * phase_in_rate;
    return at_least(at_most(full, phased_in), 0);
}

} // namespace orv::calc
