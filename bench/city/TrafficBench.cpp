#include "app/Startup.h"
#include "city/traffic/TrafficManager.h"
#include "city/traffic/roads/RoadPoint.h"
#include "foundation/sectors/SectorManager.h"
#include "support/Budget.h"
#include "support/TestEngine.h"

namespace Game::Traffic {
namespace {

using Bench::Budget;
using Bench::Results;

/// The city's traffic manager with both shipped maps, its camera on the plaza.
struct TrafficStage {
    TestEngine engine;
    Ref<TrafficManager> traffic;
    TrafficManager::SectorPoints sidewalks;

    TrafficStage() {
        RegisterTypes();
        engine.Restart();
        engine.Spawn("LastingManagers");
        engine.Spawn("SceneManagers");
        engine.Spawn("Rules");
        engine.Build(R"({"position": [0, 2, -85], "Camera": {}})", "Viewer");
        engine.Spawn("Sectors");
        traffic = engine.Spawn("Traffic").Get<TrafficManager>();
        engine.Frames(120);  // until the sectors round the camera are known
        for (int sector = 0; sector < SectorManager::Instance()->SectorCount(); ++sector) {
            const std::span<RoadPoint* const> points = traffic->SidewalkPointsOf(sector);
            if (!points.empty()) sidewalks[sector].assign(points.begin(), points.end());
        }
    }
};

void SidewalkLane(benchmark::State& state) {
    TrafficStage stage;
    const std::span<RoadPoint* const> points = stage.traffic->SidewalkPoints();
    size_t next = 0;
    Vec3 start, end;
    Bench::CountAllocations(state, [&] {
        const RoadPoint* point = points[next++ % points.size()];
        stage.traffic->CalcTargetSidewalkPoint(point, point->RoadLinks[0]->Link, 2, start, end);
        benchmark::DoNotOptimize(start);
    });
}
BENCHMARK(SidewalkLane);

/// The pedestrians' share of a tick when nobody can be placed: every point of every sector near the camera is tried.
void FruitlessPedestrianTick(benchmark::State& state) {
    TrafficStage stage;
    // The manager's own ticks stop at its most walkers, but this tick has no such limit: it places walkers until
    // every free lane round the camera is taken, and only then is it the tick that finds no place. A tick may miss
    // the last free lanes by the draw of its templates, so only some fruitless ticks in a row end the filling.
    constexpr int FruitlessInARow = 8;
    size_t ticksLeft = 0;  // bounds the filling at a few walkers to a point
    for (const auto& [sector, points] : stage.sidewalks) ticksLeft += 4 * points.size();
    for (int fruitless = 0; fruitless < FruitlessInARow && ticksLeft-- > 0;) {
        const int placed = stage.traffic->SpawnTraffic(1, stage.sidewalks, &TrafficManager::SpawnPedestrtianAtPoint);
        fruitless = placed > 0 ? 0 : fruitless + 1;
    }
    Bench::CountAllocations(state, [&] {
        benchmark::DoNotOptimize(
            stage.traffic->SpawnTraffic(1, stage.sidewalks, &TrafficManager::SpawnPedestrtianAtPoint));
    });
}
BENCHMARK(FruitlessPedestrianTick);

const Budget laneTime("A sidewalk lane of a link", 1, "us",
                      [](const Results& results) { return results.FastestSeconds("SidewalkLane") * 1e6; });
const Budget laneAllocations("A sidewalk lane of a link, allocations", 0, "allocs",
                             [](const Results& results) { return results.Allocations("SidewalkLane"); });
const Budget tickTime("The pedestrians' tick that finds no place, every 0.5 s", 100, "us",
                      [](const Results& results) { return results.Seconds("FruitlessPedestrianTick") * 1e6; });
const Budget tickAllocations("The pedestrians' tick that finds no place, allocations", 0, "allocs",
                             [](const Results& results) { return results.Allocations("FruitlessPedestrianTick"); });

}  // namespace
}  // namespace Game::Traffic
