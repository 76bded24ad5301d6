// Runs every measurement, then sets each of the client's figures beside its floor and its limit. The machine may be
// busy with other work, which slows the client and its floor alike: the ratios of one run hold better than the times.
#include "Tests/Bench/Benchmarks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace bench {
namespace {

std::vector<Comparison>& comparisons() {
    static std::vector<Comparison> rows;
    return rows;
}

/// Prints as the console does, and keeps the figures of each run: times in milliseconds, and counters.
class KeepingReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const double toMilliseconds = 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const std::string name = run.run_name.function_name;
            m_figures[name].push_back(run.GetAdjustedRealTime() * toMilliseconds);
            for (const auto& [counter, value] : run.counters)
                m_figures[name + ":" + counter].push_back(value.value);
        }
    }

    /// The median of the repetitions, or none.
    std::optional<double> figure(const std::string& name) const {
        const auto found = m_figures.find(name);
        if (found == m_figures.end()) return std::nullopt;
        std::vector<double> values = found->second;
        std::ranges::sort(values);
        return values[values.size() / 2];
    }

private:
    std::map<std::string, std::vector<double>> m_figures;
};

void printSummary(const KeepingReporter& figures) {
    using Kind = Comparison::Kind;
    std::printf("\n%-52s %12s %12s %10s %10s\n", "", "client", "floor", "measured", "target");
    for (const Comparison& row : comparisons()) {
        const auto client = figures.figure(row.client);
        const auto floor = row.floor.empty() ? std::optional<double>(0) : figures.figure(row.floor);
        if (!client || !floor) continue; // Not run this time.

        const double measured = row.kind == Kind::Ratio        ? *client / *floor
                                : row.kind == Kind::Difference ? *client - *floor
                                                               : *client;
        const char* const scale = row.kind == Kind::Ratio ? "x" : row.unit.c_str();
        const std::string floorText = row.floor.empty() ? "" : std::to_string(*floor).substr(0, 8) + " " + row.unit;
        std::printf("%-52s %9.3f %-2s %12s %8.2f %-2s %7.2f %-2s %s\n", row.what.c_str(), *client, row.unit.c_str(),
                    floorText.c_str(), measured, scale, row.limit, scale, measured <= row.limit ? "" : "OVER");
    }
}

} // namespace

void compare(Comparison row) {
    comparisons().push_back(std::move(row));
}

} // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    bench::addReadyListBenchmarks();
    bench::addTableBenchmarks();
    bench::addProcessBenchmarks();

    bench::KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::printSummary(reporter);
    benchmark::Shutdown();
}
