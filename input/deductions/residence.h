#pragma once

namespace orv {

/// The codes for where a supported person or a child lives.
inline constexpr int residence_at_home = 1;
inline constexpr int residence_two_thirds = 2;
inline constexpr int residence_one_third = 3;

/// § 33a EStG: the share of the German amounts that suits the cost of living in the country.
constexpr double laender_faktor(double residence) {
    if (residence == residence_at_home)
        return 1;
    return residence == residence_two_thirds ? 2.0 / 3 : 1.0 / 3;
}

} // namespace orv
