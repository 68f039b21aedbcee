#include "platform/animation/Animator.h"
#include "platform/animation/Cape.h"
#include "support/Budget.h"
#include "support/TestEngine.h"

namespace Platform {
namespace {

using Bench::Budget;
using Bench::Results;

constexpr std::string_view Gaits = R"({
    "Model": "Clips",
    "Parameters": {"Forward": "float = 0.7", "Crouch": "bool", "Die": "trigger"},
    "Any": {"Fall": "Die"},
    "States": {
        "Grounded": {"Blend": "Forward", "Of": [[0, "Idle"], [0.5, "Walk"], [1, "Run"]], "To": {"Low": "Crouch"}},
        "Low": {"Clip": "CrouchWalk", "To": {"Grounded": "!Crouch"}},
        "Fall": "Fall"}})";

/// Each is between a walk and a run, and moves by root motion.
void Crowd(benchmark::State& state, int count, bool capes) {
    TestEngine engine;
    const Asset graph(AnimatorGraph::FromData(Data::Parse(Gaits)));
    for (int i = 0; i < count; ++i) {
        SceneObject& person = engine.Build(capes ? R"({"model": "Hero"})" : R"({"model": "Man"})");
        person.Add<Animator>().SetGraph(graph);
        if (capes) person.Add<Cape>();
        engine.Frames();
    }
    engine.Play(2);
    Bench::CountAllocations(state, [&] { engine.Frames(); });
}
BENCHMARK_CAPTURE(Crowd, Nobody, 0, false);
BENCHMARK_CAPTURE(Crowd, People, 25, false);
BENCHMARK_CAPTURE(Crowd, Hero, 1, true);

const Budget budgets[]{
    {"25 animated humanoids, for each frame", 0.2, "ms",
     [](const Results& r) { return r.Milliseconds("Crowd/People") - r.Milliseconds("Crowd/Nobody"); }},
    {"the hero with his cape, for each frame", 0.05, "ms",
     [](const Results& r) { return r.Milliseconds("Crowd/Hero") - r.Milliseconds("Crowd/Nobody"); }},
    {"allocations in a frame of either", 0, "",
     [](const Results& r) { return r.Allocations("Crowd/People") + r.Allocations("Crowd/Hero"); }},
};

}  // namespace
}  // namespace Platform
