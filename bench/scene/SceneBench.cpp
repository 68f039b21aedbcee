/*
 * Measures what a frame costs with an empty scene, with 20,000 idle or inactive objects and with
 * 20,000 that have a frame hook, and what switching a tree off and on allocates. Each benchmark
 * builds its own engine and objects before the measured loop, then hands a body to
 * CountAllocations. The budgets at the end look the results up by benchmark name, so a renamed
 * benchmark needs its strings there changed too.
 */
#include "support/Budget.h"
#include "support/TestEngine.h"

namespace Platform {
namespace {

using Bench::Budget;
using Bench::Results;

constexpr int Crowd = 20'000;

class Idle final : public Component {};

class Counter final : public Component {
    int count = 0;

    void OnEnabled() override { ++count; }
    void OnPhysicsStep() override { ++count; }
    void OnFrame() override { ++count; }
};

class FrameCounter final : public Component {
    int count = 0;

    void OnFrame() override { ++count; }
};

void RunFrames(benchmark::State& state, TestEngine& engine) {
    engine.Frames(3);
    Bench::CountAllocations(state, [&] { engine.Frames(); });
}

void EmptyFrame(benchmark::State& state) {
    TestEngine engine;
    RunFrames(state, engine);
}
BENCHMARK(EmptyFrame);

void IdleFrame(benchmark::State& state) {
    TestEngine engine;
    // Each round makes two objects, so 10,000 rounds give the 20,000 that the budget speaks of.
    for (int i = 0; i < Crowd / 2; ++i) {
        SceneObject::Create("Idle").Add<Idle>();
        SceneObject::Create("Inactive").Add<Counter>().Object().SetActive(false);
    }
    RunFrames(state, engine);
}
BENCHMARK(IdleFrame);

void BusyFrame(benchmark::State& state) {
    TestEngine engine;
    for (int i = 0; i < Crowd; ++i) SceneObject::Create("Busy").Add<FrameCounter>();
    RunFrames(state, engine);
}
BENCHMARK(BusyFrame);

void SwitchTree(benchmark::State& state) {
    TestEngine engine;
    // The parent is the object at a third of the current size: sizes 1 and 2 give the root, 3 to 5
    // give object 1, and so on, so the tree grows several levels deep.
    std::vector<SceneObject*> tree{&SceneObject::Create("Root")};
    while (tree.size() < 60) tree.push_back(&SceneObject::Create("Branch", tree[tree.size() / 3]));
    for (SceneObject* object : tree) object->Add<Counter>();
    const auto offAndOn = [&] {
        for (const bool on : {false, true}) {
            tree.front()->SetActive(on);
            engine.Frames();
        }
    };
    // Two rounds go uncounted, so that what only the first switches allocate stays out of a figure
    // whose limit is 0.
    offAndOn();
    offAndOn();
    Bench::CountAllocations(state, offAndOn);
}
BENCHMARK(SwitchTree);

// The empty frame is subtracted before the division: 0.4 ms more for 20,000 components is 20 ns
// each, exactly the limit.
const Budget budgets[]{
    {"a frame with 20,000 idle or inactive objects, against an empty one", 1.2, "x",
     [](const Results& r) { return r.FastestSeconds("IdleFrame") / r.FastestSeconds("EmptyFrame"); }},
    {"a hook, for each component", 20, "ns",
     [](const Results& r) { return (r.Seconds("BusyFrame") - r.Seconds("EmptyFrame")) / Crowd * 1e9; }},
    {"allocations in switching a 60-object tree off and on", 0, "",
     [](const Results& r) { return r.Allocations("SwitchTree"); }},
};

}  // namespace
}  // namespace Platform
