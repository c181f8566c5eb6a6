// YSTEUERBER against the conversions that it cannot do without.

#include "bench/ratio.h"
#include "tests/calc/caller.h"

#include <algorithm>

namespace orv {
namespace {

constexpr int turns = 5000;
// P and S count twice, J and W once. The loops of Conversion run to this count, so the caller's
// arrays together must hold at least as many pairs.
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

    // Writes the pairs back to where they came from, so each run starts from the result of the one
    // before. DoNotOptimize makes the compiler treat the results as used; without it the loops
    // could be dropped and the baseline would shrink to nothing.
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

void calculation(benchmark::State& state, void (*calculate)(Caller&), double limit) {
    Caller caller(family_case());
    Conversion conversion(caller);
    // Taken before the first run and copied back ahead of every timed one, outside the
    // measurement, so that each calculation starts from the same case texts.
    const std::vector<char> case_texts(caller.buffer.begin(), caller.buffer.begin() + case_text_size);
    const auto library = [&] {
        std::ranges::copy(case_texts, caller.buffer.begin());
        return time_of<std::micro>([&] { calculate(caller); });
    };
    const auto plain_loop = [&] { return time_of<std::micro>([&] { conversion(); }); };
    compare(state, library, plain_loop, "us", limit);
}

// The 3 is a ratio, not a time: if the plain loop has a median of 2 us, the calculation may take 6
// us.
BENCHMARK_CAPTURE(
    calculation, without_text, [](Caller& caller) { caller.compute(); }, 3)
    ->Iterations(turns);
BENCHMARK_CAPTURE(
    calculation, with_report, [](Caller& caller) { caller.compute_with_text(false); }, 40)
    ->Iterations(turns);

} // namespace
} // namespace orv
