/*
 * Measures frames in which animated people are updated and the world pose of every object in the
 * scene is read back. One routine runs with nobody, with 25 people and with a single caped hero.
 * The two time budgets subtract the run with nobody, so they hold only what the people add.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/Cape.h"
#include "platform/scene/World.h"
#include "support/Budget.h"
#include "support/TestEngine.h"

namespace Platform {
namespace {

using Bench::Budget;
using Bench::Results;

// Goes down the whole tree below the object; DoNotOptimize keeps the compiler from dropping reads
// whose results nobody uses.
void ReadPoses(const SceneObject& object) {
    benchmark::DoNotOptimize(object.WorldPose());
    for (const SceneObject* child : object.ChildList()) ReadPoses(*child);
}

/// Each is between a walk and a run, and moves by root motion. Where each bone is in the world is read as well, as
/// drawing would.
void Crowd(benchmark::State& state, int count, bool capes) {
    TestEngine engine;
    for (int i = 0; i < count; ++i) {
        SceneObject& person = engine.Build(capes ? R"({"model": "Hero"})" : R"({"model": "Man"})");
        Animator& animator = person.Add<Animator>();
        animator.SetGraph(Content::Load<AnimatorGraph>("TestGaits"));
        animator.SetFloat("Forward", 1.4f);
        if (capes) person.Add<Cape>();
        // With a frame after each addition, no two people start in the same frame.
        engine.Frames();
    }
    engine.Play(2);
    Bench::CountAllocations(state, [&] {
        engine.Frames();
        for (const SceneObject* root : World::Current().Roots()) ReadPoses(*root);
    });
}
BENCHMARK_CAPTURE(Crowd, Nobody, 0, false);
BENCHMARK_CAPTURE(Crowd, People, 25, false);
BENCHMARK_CAPTURE(Crowd, Hero, 1, true);

// The allocation budget subtracts nothing: a sum of 0 needs both runs to be free of allocations.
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
