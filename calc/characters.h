#pragma once

namespace orv::calc {

/// Unlike std::isdigit, it takes any char and ignores the locale.
constexpr bool is_digit(char character) {
    return character >= '0' && character <= '9';
}

} // namespace orv::calc
