/*
 * Measures navigation on the mesh of the city: loading it, searching for paths, switching an
 * obstacle on and off, and an agent that walks a long path. Load swaps the mesh on a surface of
 * its own, while the others start from a City, whose surface has the mesh from the beginning.
 */
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationObstacle.h"
#include "platform/navigation/NavigationSurface.h"
#include "support/Budget.h"
#include "support/TestEngine.h"

namespace Platform {
namespace {

using Bench::Budget;
using Bench::Results;

constexpr Vec3 Plaza{0, 0, -85}, WestEnd{-340, 0, -30}, EastEnd{270, 0, 200};

struct City : TestEngine {
    City() { Build(R"({"NavigationSurface": {"Mesh": "City"}})"); }
};

void Load(benchmark::State& state) {
    TestEngine engine;
    const AssetFile& file = Content::Current().Require("City", NavigationMesh::Endings);
    NavigationSurface& surface = SceneObject::Create("Ground").Add<NavigationSurface>();
    for (auto _ : state) {
        // The mesh is exchanged only while the surface is disabled, so each round times taking the
        // old mesh out as well as loading the new one and putting it in.
        surface.SetEnabled(false);
        surface.Mesh = Asset(NavigationMesh::Load(file));
        surface.SetEnabled(true);
    }
}
BENCHMARK(Load);

void Search(benchmark::State& state, Vec3 from, Vec3 to) {
    const City city;
    NavigationPath path;
    // This search is not measured. It ends the benchmark if nothing is found, and it fills the
    // path that the measured searches then use again.
    if (!Navigation::FindPath(from, to, path)) throw Error("there is no path from {} to {}", from, to);
    Bench::CountAllocations(state, [&] { Navigation::FindPath(from, to, path); });
}
BENCHMARK_CAPTURE(Search, Across, WestEnd, EastEnd);
BENCHMARK_CAPTURE(Search, Tower, Plaza, Vec3(-25, 40, -65));

void Carve(benchmark::State& state) {
    City city;
    auto& car = city.Build(R"({"position": [0, 0.7, -30], "NavigationObstacle": {"Size": [2, 1.4, 5]}})")
                    .Require<NavigationObstacle>();
    for (auto _ : state) {
        // One round switches the car one way and the next switches it back, so the time is the
        // mean of both. The query after it brings in any work that a change leaves to the next
        // query.
        car.SetEnabled(!car.IsEnabled());
        Navigation::Nearest(Plaza, 1);
    }
}
BENCHMARK(Carve);

void Follow(benchmark::State& state) {
    City city;
    NavigationAgent& agent = SceneObject::Create("Walker").Add<NavigationAgent>();
    const auto step = [&] {
        // Sends the agent to and fro: near the end at x = 270 it turns to the one at x = -340, and
        // back again.
        if (agent.RemainingDistance() < 1) agent.SetDestination(agent.Position().x > 0 ? WestEnd : EastEnd);
        agent.Object().SetPosition(agent.Position() + agent.DesiredVelocity() / 30.f);
    };
    agent.Object().SetPosition(WestEnd);
    // At a thirtieth of a second for each step, this is about 667 s of walking before the count
    // begins.
    for (int i = 0; i < 20'000; ++i) step();
    Bench::CountAllocations(state, step);
}
BENCHMARK(Follow);

const Budget budgets[]{
    {"loading the city's navigation mesh", 100, "ms", [](const Results& r) { return r.Milliseconds("Load"); }},
    {"a path across the city", 4, "ms", [](const Results& r) { return r.Milliseconds("Search/Across"); }},
    {"a path towards a roof that cannot be reached", 1, "ms",
     [](const Results& r) { return r.Milliseconds("Search/Tower"); }},
    {"carving a car into the street", 2, "ms", [](const Results& r) { return r.Milliseconds("Carve"); }},
    {"following a long path, for each frame", 0.02, "ms", [](const Results& r) { return r.Milliseconds("Follow"); }},
    {"allocations in searching and following", 0.01, "",
     [](const Results& r) { return r.Allocations("Search/Across") + r.Allocations("Follow"); }},
};

}  // namespace
}  // namespace Platform
