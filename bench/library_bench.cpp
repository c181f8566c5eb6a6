// YSTEUERBER against the conversions that it cannot do without. The counter "ratio" may be at most 3
// without text and at most 40 with the report.

#include "tests/calc/caller.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace orv {
namespace {

constexpr std::size_t pair_count = 2 * slot_count<P> + 2 * slot_count<S> + slot_count<J> + slot_count<W>;
constexpr std::size_t case_text_size = slot_count<T> * text_cell_size;

/// The plain loop: every pair of a case into a slot and back.
class Conversion {
public:
    explicit Conversion(const Caller& caller) {
        for (const Caller::Pairs& array : caller.arrays) {
            whole_.insert(whole_.end(), array.whole.begin(), array.whole.end());
            fraction_.insert(fraction_.end(), array.fraction.begin(), array.fraction.end());
        }
    }

    void operator()() {
        for (std::size_t i = 0; i < pair_count; ++i)
            slots_[i] = slot_from_pair({whole_[i], fraction_[i]});
        benchmark::DoNotOptimize(slots_.data());
        for (std::size_t i = 0; i < pair_count; ++i) {
            const ValuePair pair = pair_from_slot(slots_[i]);
            whole_[i] = pair.whole;
            fraction_[i] = pair.fraction;
        }
        benchmark::DoNotOptimize(whole_.data());
        benchmark::DoNotOptimize(fraction_.data());
    }

private:
    std::vector<std::int32_t> whole_;
    std::vector<std::int32_t> fraction_;
    std::array<float, pair_count> slots_{};
};

template <typename Work> double seconds_of(Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The loop and the library take turns, so that a busy machine slows both alike.
void family(benchmark::State& state, bool with_report) {
    Caller caller(family_case());
    Conversion conversion(caller);
    const std::vector<char> case_texts(caller.buffer.begin(), caller.buffer.begin() + case_text_size);
    const auto run = [&] {
        if (with_report)
            caller.compute_with_text(false);
        else
            caller.compute();
    };
    double loop_seconds = 0;
    double library_seconds = 0;
    for (auto _ : state) {
        std::ranges::copy(case_texts, caller.buffer.begin());
        loop_seconds += seconds_of(conversion);
        const double seconds = seconds_of(run);
        library_seconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["plain_loop"] = benchmark::Counter(loop_seconds, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = library_seconds / loop_seconds;
}

BENCHMARK_CAPTURE(family, without_text, false)->UseManualTime();
BENCHMARK_CAPTURE(family, with_report, true)->UseManualTime();

} // namespace
} // namespace orv
