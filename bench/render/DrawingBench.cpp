/*
 * Draws the street of the city under several settings and reports frame time, processor time,
 * triangles and, where there are cars, the memory of their meshes. Each capture hands Street a
 * Setup, which is applied in full, with its cars and extra people, before anything is measured.
 * The budgets find their figures by the names of captures and counters, so a change of name has to
 * be made in both places.
 */
#include <ctime>

#include "platform/content/Content.h"
#include "platform/content/Model.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Search.h"
#include "platform/system/Window.h"
#include "support/Budget.h"
#include "support/TestEngine.h"

namespace Platform {
namespace {

using Bench::Budget;
using Bench::Results;

// The captures fill this by position, so a field put in the middle would shift their values.
// Setup{6, 600, 650, 60'000} means level 6, shader detail 600, a far clip of 650 and people up to
// 60,000 triangles.
struct Setup {
    int Level;
    int ShaderDetail;
    float FarClip;
    int FillTo = 0;  ///< triangles; people are added until there are that many
    Pose View{{4, 0, 0}};
    bool Cars = false;  ///< ten cars in the lanes ahead and coming the other way
};

/// Where traffic stands on the boulevard ahead of the view, nearest first: x, z and heading.
constexpr Vec3 CarSpots[] = {{5.5f, 0, 7},   {2, 0, 12},    {-3, 0, 18}, {5.5f, 0, 16}, {2, 0, 22},
                             {-6.5f, 0, 30}, {5.5f, 0, 27}, {2, 0, 34},  {-3, 0, 50},   {5.5f, 0, 42}};
// AddCars goes round this list: of the ten spots, the last three get Hatchback, Saloon and Taxi
// again, and every model stands there at least once.
constexpr const char* CarModels[] = {"Hatchback", "Saloon", "Taxi", "Van", "PickupTruck", "SportsCar", "PoliceCar"};

/// What the models of the cars hold once loaded, every level of detail and grade of harm; the GPU keeps as much
/// again of what it has drawn.
double CarMeshMebibytes() {
    size_t bytes = 0;
    // An empty list counts as 0 bytes, since sizeof only looks at the type of the element and
    // never reads it.
    const auto size = [](const auto& list) { return list.size() * sizeof(list[0]); };
    for (const char* name : CarModels) {
        for (const auto& mesh : Content::Load<Model>(name)->Meshes)
            bytes += size(mesh->Positions) + size(mesh->Normals) + size(mesh->Uvs) + size(mesh->Colors) +
                     size(mesh->Indices);
    }
    // Dividing by a double keeps the fraction: 1,572,864 bytes are 1.5 MiB.
    return bytes / double(1 << 20);
}

void AddCars(TestEngine& engine) {
    for (int i = 0; i < std::ssize(CarSpots); ++i) {
        const Vec3 spot = CarSpots[i];
        // Cars left of x = 0 are the oncoming ones and are turned round: the spot at x = -3 gets
        // 180 degrees.
        const float heading = spot.x < 0 ? 180 : 0;
        // Doubled braces are how fmt writes a single one, so the first car becomes {"model":
        // "Hatchback", "position": [5.5, 0, 7], "rotation": [0, 0, 0]}.
        engine.Build(fmt::format(R"({{"model": "{}", "position": [{}, 0, {}], "rotation": [0, {}, 0]}})",
                                 CarModels[i % std::size(CarModels)], spot.x, spot.z, heading),
                     fmt::format("Car{}", i));
    }
}

/// The city, drawn at 1280×720 under the gallery's 100 interface elements.
void Street(benchmark::State& state, Setup setup) {
    TestEngine engine;
    Window::Current().SetDrawing(true);
    engine.LoadScene("Street");
    engine.Spawn("GalleryInterface");
    // The view and the main camera are looked up here and below, so the scene has to be loaded by
    // now.
    FindObject("View")->SetWorldPose(setup.View);
    Quality::SetLevel(setup.Level);
    Quality::SetShaderDetail(setup.ShaderDetail);
    Camera::Main()->FarClip = setup.FarClip;
    // The loop below asks for the triangles of the last frame, which has to be one drawn with
    // these settings.
    engine.Frames(3);
    if (setup.Cars) {
        AddCars(engine);
        engine.Frames(3);
        state.counters["cars_mib"] = CarMeshMebibytes();
    }
    // Ends only when the count is reached, so FillTo must be within what people in view can add.
    // With the default of 0 nobody is added.
    for (int i = 0; Renderer::LastFrame().Triangles < setup.FillTo; ++i) {
        // People stand in rows of five, going away from the view: number 7 is at x = 2 + 2 = 4 and
        // z = 4 + 1 = 5. The frame after each one brings the triangle count up to date.
        Instantiate(*FindObject("View/Man"), {.At = Pose{{2 + i % 5, 0, 4 + i / 5}}});
        engine.Frames();
    }

    const std::clock_t start = std::clock();
    Bench::CountAllocations(state, [&] { engine.Frames(); });
    // The counter divides by the number of iterations: 4,800 ms over 60 frames are reported as 80.
    // The triangles below are those of the last frame alone, not a mean.
    state.counters["cpu_ms"] = {1e3 * (std::clock() - start) / CLOCKS_PER_SEC, benchmark::Counter::kAvgIterations};
    state.counters["triangles"] = Renderer::LastFrame().Triangles;
}
BENCHMARK_CAPTURE(Street, Crowded, Setup{6, 600, 650, 60'000})->Iterations(60);
BENCHMARK_CAPTURE(Street, Low, Setup{6, 600, 100})->Iterations(60);
// Differs from Low in nothing but the cars, because the budgets subtract one from the other; a
// change to either belongs in both.
BENCHMARK_CAPTURE(Street, LowWithCars, Setup{6, 600, 100, 0, {{4, 0, 0}}, true})->Iterations(60);
BENCHMARK_CAPTURE(Street, Ultra, Setup{9, 900, 650})->Iterations(30);
// From a height of 90, pitched by 15 degrees; the 0 is there only to reach the field for the view.
BENCHMARK_CAPTURE(Street, Flying, Setup{9, 900, 650, 0, {{0, 90, -260}, FromEuler(15, 0, 0)}})->Iterations(30);

// The lambda keeps the pointer and not a copy of the text, which suits the string literals passed
// in below.
auto FrameTime(const char* name) {
    return [name](const Results& r) { return r.Milliseconds(name); };
}
auto Counter(const char* name, const char* counter) {
    return [=](const Results& r) { return r.Counter(name, counter); };
}

// The time of all threads together is what remains comparable on a machine that is busy with other things.
constexpr int Cores = 8;

// An indented name continues the row above it. A limit on processor time is the frame's limit
// times the cores, such as 12 * 8 = 96 ms.
const Budget budgets[]{
    {"a street of 60,000 lit, fogged triangles under the interface", 12, "ms", FrameTime("Street/Crowded")},
    {"  processor time of all threads", 12 * Cores, "ms", Counter("Street/Crowded", "cpu_ms")},
    {"  allocations", 0, "", Counter("Street/Crowded", "allocations")},
    {"a street at Low", 16.7, "ms", FrameTime("Street/Low")},
    {"  processor time of all threads", 16.7 * Cores, "ms", Counter("Street/Low", "cpu_ms")},
    {"  triangles", 60'000, "", Counter("Street/Low", "triangles")},
    {"ten cars in view at Low, more than the same street without them", 3, "ms",
     [](const Results& r) { return r.Milliseconds("Street/LowWithCars") - r.Milliseconds("Street/Low"); }},
    {"  processor time of all threads, more than without them", 3 * Cores, "ms",
     [](const Results& r) { return r.Counter("Street/LowWithCars", "cpu_ms") - r.Counter("Street/Low", "cpu_ms"); }},
    {"  triangles, with the street", 60'000, "", Counter("Street/LowWithCars", "triangles")},
    {"  memory of the seven cars' meshes", 16, "MiB", Counter("Street/LowWithCars", "cars_mib")},
    {"a street at Ultra", 33.3, "ms", FrameTime("Street/Ultra")},
    {"  processor time of all threads", 33.3 * Cores, "ms", Counter("Street/Ultra", "cpu_ms")},
    {"  triangles", 150'000, "", Counter("Street/Ultra", "triangles")},
    {"the city from the air at Ultra", 33.3, "ms", FrameTime("Street/Flying")},
    {"  processor time of all threads", 33.3 * Cores, "ms", Counter("Street/Flying", "cpu_ms")},
    {"  triangles", 150'000, "", Counter("Street/Flying", "triangles")},
};

}  // namespace
}  // namespace Platform
