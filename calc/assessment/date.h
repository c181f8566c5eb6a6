#pragma once

#include <optional>
#include <string_view>
#include <tuple>

namespace orv::calc {

/// The century to which the two-digit years of a case belong.
inline constexpr int century = 1900;

/// A day of the 1900s. Dates compare in the order of time.
struct Date {
    int year;
    int month;
    int day;

    bool operator<(const Date& other) const {
        return std::tie(year, month, day) < std::tie(other.year, other.month, other.day);
    }
};

/// Reads "ttmmjj" or "tt.mm.jj"; nothing if the text is no valid date.
std::optional<Date> parse_date(std::string_view text);

} // namespace orv::calc
