#pragma once

#include <orvcalc/value_pair.h>

namespace orv::calc {

/// What a slot holds: it rounds to single precision when written and takes part in sums as a double.
class Single {
public:
    constexpr operator double() const { return static_cast<double>(value_); }

    constexpr Single& operator=(double amount) {
        value_ = static_cast<float>(amount);
        return *this;
    }
    constexpr Single& operator+=(double amount) { return *this = *this + amount; }
    constexpr Single& operator-=(double amount) { return *this = *this - amount; }

private:
    float value_ = 0;
};

constexpr double to_single(double amount) {
    return static_cast<double>(static_cast<float>(amount));
}

/// A count, a code or a year as an integer. It saturates, and NaN counts as 0.
constexpr int to_int(double amount) {
    return saturate_to_int32(to_single(amount));
}

/// Cuts to whole DM; rounding to single precision first keeps 0.29 * 100 from falling short of 29.
constexpr double trunc_to_long(double amount) {
    return to_int(amount);
}

/// To the next whole DM above as soon as there is a pfennig, of either sign: -100.50 gives -100.
constexpr double round_up(double amount) {
    // From 262144 on, single precision would turn the 99 pfennig alone into a mark.
    if (amount == trunc_to_long(amount))
        return amount;
    // Cutting toward zero is cutting down only above zero.
    const double raised = to_single(amount + 0.99);
    const double cut = trunc_to_long(raised);
    return cut > raised ? cut - 1 : cut;
}

constexpr double round_half_up(double amount) {
    return trunc_to_long(amount + 0.5);
}

constexpr double at_most(double amount, double limit) {
    return amount < limit ? amount : limit;
}

constexpr double at_least(double amount, double limit) {
    return amount > limit ? amount : limit;
}

/// The smaller of two amounts as slots would hold them.
constexpr double min_amount(double first, double second) {
    return at_most(to_single(first), to_single(second));
}

/// The larger of two amounts as slots would hold them.
constexpr double max_amount(double first, double second) {
    return at_least(to_single(first), to_single(second));
}

/// The fraction that `part` is of `whole`; of nothing there is no share.
constexpr double share_of(double part, double whole) {
    return whole == 0 ? 0 : part / whole;
}

inline constexpr int pfennigs_per_mark = 100;
inline constexpr int months_per_year = 12;

/// The tax tables advance in steps of 54 DM.
inline constexpr double table_step = 54;

constexpr double floor_to_54(double amount) {
    return trunc_to_long(amount / table_step) * table_step;
}

} // namespace orv::calc
