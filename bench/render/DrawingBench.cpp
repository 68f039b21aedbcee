#include <ctime>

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

struct Setup {
    int Level;
    int ShaderDetail;
    float FarClip;
    int FillTo = 0;  ///< triangles; people are added until there are that many
    Pose View{{4, 0, 0}};
};

/// The city, drawn at 1280×720 under the gallery's 100 interface elements.
void Street(benchmark::State& state, Setup setup) {
    TestEngine engine;
    Window::Current().SetDrawing(true);
    engine.LoadScene("Street");
    engine.Spawn("GalleryInterface");
    FindObject("View")->SetWorldPose(setup.View);
    Quality::SetLevel(setup.Level);
    Quality::SetShaderDetail(setup.ShaderDetail);
    Camera::Main()->FarClip = setup.FarClip;
    engine.Frames(3);
    for (int i = 0; Renderer::LastFrame().Triangles < setup.FillTo; ++i) {
        Instantiate(*FindObject("View/Man"), {.At = Pose{{2 + i % 5, 0, 4 + i / 5}}});
        engine.Frames();
    }

    const std::clock_t start = std::clock();
    Bench::CountAllocations(state, [&] { engine.Frames(); });
    state.counters["cpu_ms"] = {1e3 * (std::clock() - start) / CLOCKS_PER_SEC, benchmark::Counter::kAvgIterations};
    state.counters["triangles"] = Renderer::LastFrame().Triangles;
}
BENCHMARK_CAPTURE(Street, Crowded, Setup{6, 600, 650, 60'000})->Iterations(60);
BENCHMARK_CAPTURE(Street, Low, Setup{6, 600, 100})->Iterations(60);
BENCHMARK_CAPTURE(Street, Ultra, Setup{9, 900, 650})->Iterations(30);
BENCHMARK_CAPTURE(Street, Flying, Setup{9, 900, 650, 0, {{0, 90, -260}, FromEuler(15, 0, 0)}})->Iterations(30);

auto FrameTime(const char* name) {
    return [name](const Results& r) { return r.Milliseconds(name); };
}
auto Counter(const char* name, const char* counter) {
    return [=](const Results& r) { return r.Counter(name, counter); };
}

// The time of all threads together is what remains comparable on a machine that is busy with other things.
constexpr int Cores = 8;

const Budget budgets[]{
    {"a street of 60,000 lit, fogged triangles under the interface", 12, "ms", FrameTime("Street/Crowded")},
    {"  processor time of all threads", 12 * Cores, "ms", Counter("Street/Crowded", "cpu_ms")},
    {"  allocations", 0, "", Counter("Street/Crowded", "allocations")},
    {"a street at Low", 16.7, "ms", FrameTime("Street/Low")},
    {"  processor time of all threads", 16.7 * Cores, "ms", Counter("Street/Low", "cpu_ms")},
    {"  triangles", 60'000, "", Counter("Street/Low", "triangles")},
    {"a street at Ultra", 33.3, "ms", FrameTime("Street/Ultra")},
    {"  processor time of all threads", 33.3 * Cores, "ms", Counter("Street/Ultra", "cpu_ms")},
    {"  triangles", 150'000, "", Counter("Street/Ultra", "triangles")},
    {"the city from the air at Ultra", 33.3, "ms", FrameTime("Street/Flying")},
    {"  processor time of all threads", 33.3 * Cores, "ms", Counter("Street/Flying", "cpu_ms")},
    {"  triangles", 150'000, "", Counter("Street/Flying", "triangles")},
};

}  // namespace
}  // namespace Platform
