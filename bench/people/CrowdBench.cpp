#include <ctime>

#include "platform/render/Renderer.h"
#include "platform/scene/Search.h"
#include "platform/system/Window.h"
#include "support/Budget.h"
#include "support/TestEngine.h"

namespace Platform {
namespace {

using Bench::Budget;
using Bench::Results;

// The time of all threads together is what remains comparable on a machine that is busy with other things.
constexpr int Cores = 8;

/// The street of the scene "Crowd" at 1280×720, with its twenty people or without them.
void Crowd(benchmark::State& state, int level, bool people) {
    TestEngine engine;
    Window::Current().SetDrawing(true);
    engine.LoadScene("Crowd");
    Quality::SetLevel(level);
    FindObject("People")->SetActive(people);
    engine.Frames(10);

    const std::clock_t start = std::clock();
    Bench::CountAllocations(state, [&] { engine.Frames(); });
    state.counters["cpu_ms"] = {1e3 * (std::clock() - start) / CLOCKS_PER_SEC, benchmark::Counter::kAvgIterations};
    state.counters["triangles"] = Renderer::LastFrame().Triangles;
    state.counters["draws"] = Renderer::LastFrame().DrawCalls;
}
BENCHMARK_CAPTURE(Crowd, EmptyLow, 6, false)->Iterations(60);
BENCHMARK_CAPTURE(Crowd, TwentyLow, 6, true)->Iterations(60);
BENCHMARK_CAPTURE(Crowd, EmptyUltra, 9, false)->Iterations(30);
BENCHMARK_CAPTURE(Crowd, TwentyUltra, 9, true)->Iterations(30);

/// What the people add to the street alone. Time is taken from the fastest repetitions: the difference of two
/// medians on a busy machine is mostly the noise of each.
auto Added(const char* figure, const char* level) {
    return [=](const Results& r) {
        const std::string with = std::string("Crowd/Twenty") + level, without = std::string("Crowd/Empty") + level;
        return figure ? r.Counter(with, figure) - r.Counter(without, figure)
                      : 1e3 * (r.FastestSeconds(with) - r.FastestSeconds(without));
    };
}

const Budget budgets[]{
    {"twenty people in view at Low, beyond the street alone", 3, "ms", Added(nullptr, "Low")},
    {"  processor time of all threads", 3 * Cores, "ms", Added("cpu_ms", "Low")},
    {"  their triangles, over all passes", 20'000, "", Added("triangles", "Low")},
    {"  their draw calls", 60, "", Added("draws", "Low")},
    {"  allocations", 0, "", Added("allocations", "Low")},
    {"twenty people in view at Ultra, beyond the street alone", 6, "ms", Added(nullptr, "Ultra")},
    {"  their triangles, over all passes", 40'000, "", Added("triangles", "Ultra")},
};

}  // namespace
}  // namespace Platform
