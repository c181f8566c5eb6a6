/*
 * Measures two costs in turn, compares their medians and makes the exit code tell whether a limit
 * was missed. compare leaves its verdict in limit_missed and its line of text in the label of the
 * state, from where RatioReporter prints it. main reads the flag only after all benchmarks have
 * run.
 */
#include "bench/ratio.h"

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace orv {
namespace {

constexpr int name_width = 36;
constexpr int number_width = 7;
constexpr int limit_digits = 3;

bool limit_missed = false;

// Sorts its own copy. Of 201 samples it takes index 100, the middle one; of an even number, the
// upper of the middle two. There must be at least one sample.
double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

/// One line for each comparison.
class RatioReporter : public benchmark::BenchmarkReporter {
    // False would make the library skip the benchmarks.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            std::cout << std::left << std::setw(name_width) << run.run_name.function_name << run.report_label
                      << std::endl;
    }
};

} // namespace

void compare(benchmark::State& state, const Cost& measured, const Cost& baseline, const char* unit,
             double limit) {
    std::vector<double> costs;
    std::vector<double> baseline_costs;
    while (state.KeepRunning()) {
        baseline_costs.push_back(baseline());
        costs.push_back(measured());
    }
    const double ratio = median(costs) / median(baseline_costs);
    // Once set, the flag stays set, so a later comparison within its limit cannot hide a miss.
    limit_missed = limit_missed || ratio > limit;

    std::ostringstream line;
    line << std::fixed << std::setprecision(1) << std::setw(number_width) << median(costs) << " /"
         << std::setw(number_width) << median(baseline_costs) << ' ' << unit << " =" << std::setprecision(2)
         << std::setw(number_width) << ratio << std::defaultfloat << std::setprecision(limit_digits)
         << "   limit " << limit << (ratio > limit ? "   MISSED" : "");
    state.SetLabel(line.str());
}

} // namespace orv

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    orv::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return orv::limit_missed ? EXIT_FAILURE : EXIT_SUCCESS;
}
