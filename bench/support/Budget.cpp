/*
 * Runs the benchmarks and then prints each budget's figure beside its limit. Budget objects add
 * themselves to a shared list during static initialisation, before main starts. While the
 * benchmarks run, the Collector files their times and counters by name, and only afterwards does
 * main call the figures on what it holds. A figure above its limit is printed as OVER and leaves
 * the exit code alone.
 */
#include "support/Budget.h"

#include "platform/core/Log.h"
#include "playtest/Allocations.h"

namespace Bench {
namespace {

struct Line {
    std::string Title;
    double AtMost;
    std::string Unit;
    std::function<double(const Results&)> Figure;
};

// A static inside the function exists from the first call on, so a budget in another source file
// can register whatever the order in which the files' statics are initialised.
std::vector<Line>& Lines() {
    static std::vector<Line> lines;
    return lines;
}

}  // namespace

class Collector final : public benchmark::BenchmarkReporter {
public:
    Results Medians;

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The adjusted time is per iteration and in the run's own unit: 250 with a multiplier
            // of 1e6 for microseconds becomes 0.00025 s.
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            // The function name leaves out suffixes such as the fixed iteration count, so budgets
            // can ask for plain SaveOf200Keys.
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Iteration) {
                const auto fastest = Medians.fastest.find(name);
                if (fastest == Medians.fastest.end() || seconds < fastest->second) Medians.fastest[name] = seconds;
            }
            // Repetitions are stored as they come and the median, reported after them, replaces
            // them: 3, 1 and 2 ms leave 2 here and 1 in the fastest. With a single repetition
            // there is no median, and that run stands.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            Medians.runs[name] = {seconds, run.counters};
        }
    }
};

Budget::Budget(std::string title, double atMost, std::string unit, std::function<double(const Results&)> figure) {
    Lines().push_back({std::move(title), atMost, std::move(unit), std::move(figure)});
}

void CountAllocations(benchmark::State& state, const std::function<void()>& body) {
    std::int64_t counted = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::int64_t before = Playtest::AllocationCount();
        body();
        counted += Playtest::AllocationCount() - before;
    }
    // The library divides the sum by the iterations, so one allocation in 1,000 iterations reads
    // 0.001 and still exceeds a limit of 0.
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(counted), benchmark::Counter::kAvgIterations);
}

}  // namespace Bench

int main(int argc, char** argv) {
    // Defaults go first, so that the command line can override them.
    std::vector<const char*> arguments{argv[0], "--benchmark_repetitions=5", "--benchmark_min_time=0.2",
                                       "--benchmark_enable_random_interleaving=true"};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, const_cast<char**>(arguments.data()));
    Platform::Log::SetPrintedLevel(Platform::Log::Level::Error);

    Bench::Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    for (const auto& [title, atMost, unit, figure] : Bench::Lines()) {
        // The lookups throw out_of_range for a benchmark that a command-line filter left out.
        // Catching it here, for one line at a time, lets the other budgets still print.
        try {
            const double value = figure(collector.Medians);
            fmt::print("{:<72} {:>10.4g} {:<6} <= {:<8g} {}\n", title, value, unit, atMost,
                       value <= atMost ? "ok" : "OVER");
        } catch (const std::out_of_range&) {
            fmt::print("{:<72} not measured\n", title);
        }
    }
}
