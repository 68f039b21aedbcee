#include "BareTown.h"
#include "support/Budget.h"

namespace Platform {
namespace {

using Bench::Budget;
using Bench::Results;

constexpr int Boxes = 5000;
/// Until the ragdolls have fallen and the cars have come round.
constexpr int StepsToSettle = 500;

template <class World>
void Measure(benchmark::State& state, World& world) {
    for (int i = 0; i < StepsToSettle; ++i) world.Step();
    Bench::CountAllocations(state, [&] { world.Step(); });
}

/// A whole frame with one step in it, so the writing and smoothing of poses count too.
void Step(benchmark::State& state) {
    Town town(Boxes);
    Measure(state, town);
}
BENCHMARK(Step);

void BareStep(benchmark::State& state) {
    BareTown bare{Town(Boxes)};
    Measure(state, bare);
}
BENCHMARK(BareStep);

void WideStep(benchmark::State& state) {
    Town town(4 * Boxes);
    Measure(state, town);
}
BENCHMARK(WideStep);

const Budget budgets[]{
    {"a step of 5,000 boxes, 15 cars, 25 capsules and 4 ragdolls", 0.54, "ms",
     [](const Results& r) { return r.Milliseconds("Step"); }},
    {"the same, against the bare library", 1.5, "x",
     [](const Results& r) { return r.Seconds("Step") / r.Seconds("BareStep"); }},
    {"the same among four times as many boxes, against that", 1.2, "x",
     [](const Results& r) { return r.Seconds("WideStep") / r.Seconds("Step"); }},
    {"allocations in a step", 0.01, "", [](const Results& r) { return r.Allocations("Step"); }},
};

}  // namespace
}  // namespace Platform
