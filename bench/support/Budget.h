#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>

namespace Bench {

/// The medians of the benchmarks of this program, and their fastest repetitions, by their names.
class Results {
public:
    /// Of real time, for one iteration.
    double Seconds(const std::string& benchmark) const { return runs.at(benchmark).Seconds; }
    double Milliseconds(const std::string& benchmark) const { return Seconds(benchmark) * 1e3; }
    /// Of real time, for one iteration of the fastest repetition: for costs so small that noise outweighs them.
    double FastestSeconds(const std::string& benchmark) const { return fastest.at(benchmark); }
    double Counter(const std::string& benchmark, const std::string& name) const {
        return runs.at(benchmark).Counters.at(name);
    }
    /// For one iteration of a benchmark that used CountAllocations.
    double Allocations(const std::string& benchmark) const { return Counter(benchmark, "allocations"); }

private:
    friend class Collector;

    struct Run {
        double Seconds;
        benchmark::UserCounters Counters;
    };
    std::map<std::string, Run> runs;
    std::map<std::string, double> fastest;
};

/// A figure that the program prints beside its limit. Define one as a static variable after its benchmarks.
struct Budget {
    Budget(std::string title, double atMost, std::string unit, std::function<double(const Results&)> figure);
};

/// Runs the benchmark's loop over `body`, and notes how often an iteration allocates.
void CountAllocations(benchmark::State& state, const std::function<void()>& body);

}  // namespace Bench
