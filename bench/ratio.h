#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace orv {

/// Runs something once and returns what it cost, in the unit of the comparison.
using Cost = std::function<double()>;

/// The two take turns, so that a busy machine slows both alike. Reports their medians and the ratio of
/// these; the program fails if that is above the limit.
void compare(benchmark::State& state, const Cost& measured, const Cost& baseline, const char* unit,
             double limit);

template <typename Unit, typename Work> double time_of(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, Unit>(std::chrono::steady_clock::now() - start).count();
}

} // namespace orv
