#pragma once

#include <cstdint>
#include <limits>

namespace orv {

/// An amount as it crosses the library boundary. Both parts carry the amount's sign.
struct ValuePair {
    std::int32_t whole = 0;
    std::int32_t fraction = 0; ///< thousandths

    bool operator==(const ValuePair&) const = default;
};

/// The largest amount, of either sign, that a field, a case file or steuer.cnf may hold. The wage-tax
/// calculator makes a year of 360 days of a day's pay, to which a negative allowance or pension may
/// add more than once as much again; every sum of a case adds far fewer amounts; a rate or a
/// percentage never raises one. So no sum leaves the range of a pair's whole part.
inline constexpr double largest_amount = 2000000;

/// Cuts toward zero. Amounts beyond 32 bits saturate and NaN counts as 0.
constexpr std::int32_t saturate_to_int32(double amount) {
    using Limits = std::numeric_limits<std::int32_t>;
    if (amount > Limits::min() && amount < Limits::max())
        return static_cast<std::int32_t>(amount);
    if (amount > 0)
        return Limits::max();
    return amount < 0 ? Limits::min() : 0;
}

/// The pair in which the library hands back one of its single-precision slots.
constexpr ValuePair pair_from_slot(float amount) {
    const std::int32_t whole = saturate_to_int32(amount);
    const double rest = static_cast<double>(amount) - whole;
    const bool in_range = rest > -1 && rest < 1 && amount < 2147483648.0F;
    return {whole, in_range ? static_cast<std::int32_t>(rest * 1000) : 0};
}

constexpr double amount_of(ValuePair pair) {
    return pair.whole + pair.fraction / 1000.0;
}

/// What the library stores in a slot when it receives the pair.
constexpr float slot_from_pair(ValuePair pair) {
    return static_cast<float>(amount_of(pair));
}

} // namespace orv
