#pragma once

#include "tests/calc/caller.h"

#include <gmock/gmock.h>

namespace orv {

/// What is entered into a new case, and some of what must come back.
struct Example {
    const char* name;
    SlotValues given;
    SlotValues expected;
};

inline const SlotValues married{{P::Familienstand, 2}};

/// To the half pfennig, which is all that single precision leaves of a five-digit amount.
inline void expect_values(Caller& caller, const SlotValues& expected) {
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(caller[expected[i].slot], expected[i].value, 0.005) << "expected value " << i + 1;
}

inline void check(const std::vector<Example>& examples, void (Caller::*run)() = &Caller::compute) {
    for (const Example& example : examples) {
        SCOPED_TRACE(example.name);
        Caller caller(example.given);
        (caller.*run)();
        expect_values(caller, example.expected);
    }
}

} // namespace orv
