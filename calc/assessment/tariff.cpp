#include "calc/assessment/tariff.h"

#include <cstdint>

namespace orv::calc {
namespace {

/// A zone in which the tax is (factor * y + linear_term) * y + constant, y being (amount - offset) / 10000.
struct ProgressiveZone {
    std::int64_t start;
    std::int64_t offset;
    std::int64_t factor_hundredths;
    std::int64_t linear_term;
    std::int64_t constant;
};

/// The figures of § 32a Abs. 1 EStG for one year.
struct Schedule {
    ProgressiveZone lower;
    ProgressiveZone upper;
    std::int64_t top_zone_subtrahend;
};

constexpr Schedule schedule_1996{{12096, 12042, 8663, 2590, 0}, {55728, 55674, 15191, 3346, 12949}, 22842};
constexpr Schedule schedule_1997{{12366, 12312, 9119, 2590, 0}, {58644, 58590, 15196, 3434, 13938}, 22843};
constexpr std::int64_t top_zone_start = 120042;
constexpr std::int64_t top_rate_percent = 53;

/// Far beyond any income, and small enough for the products to stay within 64 bits.
constexpr double max_taxed_amount = 1e12;

// § 32a Abs. 3 EStG: Horner's rule, with the intermediate result cut to three decimals.
std::int64_t progressive_tax(const ProgressiveZone& zone, std::int64_t pfennigs) {
    constexpr std::int64_t thousand = 1000;
    constexpr std::int64_t million = thousand * thousand;
    const std::int64_t y_millionths = pfennigs - zone.offset * pfennigs_per_mark;
    const std::int64_t product_thousandths = zone.factor_hundredths * y_millionths / (100 * thousand);
    return (product_thousandths + zone.linear_term * thousand) * y_millionths / (thousand * million) +
           zone.constant;
}

/// In integers, because no floating-point type meets the statutory table at every step.
std::int64_t basic_tax(const Schedule& schedule, double amount) {
    const auto pfennigs =
        static_cast<std::int64_t>(at_most(at_least(amount, 0), max_taxed_amount) * pfennigs_per_mark);
    const std::int64_t marks = pfennigs / pfennigs_per_mark;
    if (marks < schedule.lower.start)
        return 0;
    if (marks < top_zone_start)
        return progressive_tax(marks < schedule.upper.start ? schedule.lower : schedule.upper, pfennigs);
    return pfennigs * top_rate_percent / 100 / pfennigs_per_mark - schedule.top_zone_subtrahend;
}

// § 32a Abs. 2 and 5 EStG: the splitting table is twice the tax on half the amount.
TariffResult read_table(const Schedule& schedule, double amount, double factor, TableRounding rounding) {
    const double persons = factor == splitting_table ? 2 : 1;
    const double per_person =
        rounding == TableRounding::on ? floor_to_54(amount / persons) : amount / persons;
    return {static_cast<double>(basic_tax(schedule, per_person)) * persons, per_person * persons};
}

} // namespace

TariffResult tariff(double amount, double factor, TableRounding rounding) {
    return read_table(schedule_1996, amount, factor, rounding);
}

TariffResult tariff_following_year(double amount, double factor, TableRounding rounding) {
    return read_table(schedule_1997, amount, factor, rounding);
}

} // namespace orv::calc
