#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace orv {

/// What each target defines: it tries one input, and whatever it does not catch is a finding.
void fuzz(std::string_view input);

/// Ends the run with a finding unless the property holds.
inline void require(bool holds, const char* property) {
    if (holds)
        return;
    std::fprintf(stderr, "Does not hold: %s\n", property);
    std::abort();
}

} // namespace orv
