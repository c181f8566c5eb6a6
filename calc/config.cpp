/*
 * Supplies the configuration that a household starts with, as a list matched to the slots by
 * position alone: inserting or dropping a value shifts all that follow.
 */
#include "calc/config.h"

#include <algorithm>

namespace orv::calc {

Config built_in_config() {
    // clang-format off
    constexpr double values[] = {
        1994, 8,    6.3,  6.3,  17.7, 17.7, 0,    7.5,  100,  600,  1,    1,
        1,    0,    1,    1,    0,    0,    1,    0,    0,    12.4, 4104, 6300,
        0.65, 0.3,  0.22, 0.16, 4800, 5600, 6800, 7200, 2340, 2610, 4000, 6000,
        4000, 6000, 4800, 6000, 0.09, 0.13, 0.12, 0.16, 35,   46,   8,    1994,
    };
    // clang-format on
    Config config;
    std::copy(std::begin(values), std::end(values), config.cells.begin());
    return config;
}

} // namespace orv::calc
