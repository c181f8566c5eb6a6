/*
 * Turns a six-digit or dotted date text into a Date, or into nothing if a field is not numeric or
 * out of range. parse_date reads each field through two_digits, whose -1 fails the range checks.
 */
#include "calc/assessment/date.h"

#include "calc/amounts.h"
#include "calc/characters.h"

namespace orv::calc {
namespace {

/// The number of the two digits at `position`, or -1.
int two_digits(std::string_view text, std::size_t position) {
    if (position + 1 >= text.size() || !is_digit(text[position]) || !is_digit(text[position + 1]))
        return -1;
    return (text[position] - '0') * 10 + (text[position + 1] - '0');
}

/// February may have 29 days in any year.
int last_day_of(int month) {
    constexpr int last_days[months_per_year] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return last_days[month - 1];
}

} // namespace

std::optional<Date> parse_date(std::string_view text) {
    // Without dots the year starts at index 4, with them at index 6.
    const std::size_t field_width = text.size() == std::string_view("ttmmjj").size() ? 2 : 3;
    const int day = two_digits(text, 0);
    const int month = two_digits(text, field_width);
    const int year = two_digits(text, 2 * field_width);
    // The month is checked before last_day_of uses it as an index.
    if (year < 0 || month < 1 || month > months_per_year || day < 1 || day > last_day_of(month))
        return std::nullopt;
    return Date{century + year, month, day};
}

} // namespace orv::calc
