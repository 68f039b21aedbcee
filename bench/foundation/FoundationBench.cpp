/*
 * Times two things: a loan from a pool while 50 other objects are out, and the longest single
 * frame while a batch of new profile values is flushed. The first uses the measured loop itself.
 * The second takes its own clock readings and reports them in the counter "longest", because its
 * loop also covers the restart and the storing of the values.
 */
#include <chrono>

#include "app/Startup.h"
#include "foundation/pool/PoolManager.h"
#include "foundation/profile/BaseProfile.h"
#include "platform/system/Worker.h"
#include "support/Budget.h"
#include "support/TestEngine.h"

namespace Game {
namespace {

using Bench::Budget;
using Bench::Results;

class Passenger final : public Component, public IInitable {
public:
    void Init() override { PoolManager::Instance()->AddBeforeReturnEvent(this, {this, &Passenger::DeInit}); }
    void DeInit() override {}
};

void TakeAndReturn(benchmark::State& state) {
    TestEngine engine;
    SceneObject& original = engine.Build(R"({"active": false, "/Body": {"/Arm": {}, "/Leg": {}}})");
    const Ref<Passenger> prefab = original.Add<Passenger>();
    PoolManager& pool = SceneObject::Create("Pool").Add<PoolManager>();
    for (int i = 0; i < 50; ++i) pool.GetFromPool(prefab);
    engine.Play(5);

    const auto loan = [&] { pool.ReturnToPool(pool.GetFromPool(prefab, {1, 2, 3})); };
    // One loan goes ahead of the count, so that whatever only a first loan has to set up is not
    // counted.
    loan();
    Bench::CountAllocations(state, loan);
}
BENCHMARK(TakeAndReturn);

const Budget loanAllocations("A take and a return of a warm pooled object", 0, "allocs",
                             [](const Results& results) { return results.Allocations("TakeAndReturn"); });
const Budget loanTime("A take and a return, with 50 others out", 2, "us",
                      [](const Results& results) { return results.Seconds("TakeAndReturn") * 1e6; });

/// Notes the longest frame of one flush, in which every key is new and so is indexed too.
/// The store is in memory, which leaves out the commit.
void LongestFrameOfAFlush(benchmark::State& state) {
    constexpr int Keys = 200;
    RegisterTypes();
    TestEngine engine;
    engine.Settings.VirtualClock.reset();  // with a virtual clock, the main thread would wait for the worker
    const auto timed = [](auto work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };

    for (auto _ : state) {
        engine.Restart();
        engine.Spawn("LastingManagers");
        for (int i = 0; i < Keys; ++i) BaseProfile::StoreValue(i, fmt::format("BoughtItemsValues{}", i));
        // The call that starts the flush is timed together with the frame after it, since both
        // hold up the main thread.
        double longest = timed([&] {
            BaseProfile::ParallelThreadSerialize();
            engine.Frames();
        });
        Worker::Finish();
        // With 200 keys these are 50 more frames, each timed on its own, and the maximum is kept
        // rather than the sum.
        for (int frame = 0; frame < Keys / 4; ++frame) longest = std::max(longest, timed([&] { engine.Frames(); }));
        state.counters["longest"] += longest;
    }
    // The loop added up one maximum for each round, so this makes it their mean: 0.8, 1.0 and 1.2
    // ms give 1.0 ms.
    state.counters["longest"] /= static_cast<double>(state.iterations());
}
BENCHMARK(LongestFrameOfAFlush);

const Budget flushFrame("The longest frame of a flush of 200 new keys", 1, "ms", [](const Results& results) {
    return results.Counter("LongestFrameOfAFlush", "longest") * 1e3;
});

}  // namespace
}  // namespace Game
