/*
 * Measures what the gallery interface costs in a frame without changes, in a frame where one label
 * gets new text, and in a capture of the picture. Each benchmark spawns its own gallery before the
 * loop starts. Capture runs once with the interface shown and once with it hidden, and the budgets
 * subtract the two so that only the interface's share remains.
 */
#include "platform/render/Renderer.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Label.h"
#include "support/Budget.h"
#include "support/TestEngine.h"

namespace Platform {
namespace {

using Bench::Budget;
using Bench::Results;

/// The gallery's widgets: 100 rectangles, a quarter of a 1280×720 screen.
struct Widgets : TestEngine {
    // Three frames pass before a benchmark starts, so the work of first showing the interface is
    // not measured.
    Widgets() {
        Root = Spawn("GalleryInterface");
        Frames(3);
    }

    Ref<SceneObject> Root;
};

void UnchangedFrame(benchmark::State& state) {
    Widgets widgets;
    const int layouts = Interface::Current().LayoutCount();
    Bench::CountAllocations(state, [&] { widgets.Frames(); });
    // This is the total over the whole loop, not an average, so a single layout in any iteration
    // already breaks the limit of 0.
    state.counters["layouts"] = Interface::Current().LayoutCount() - layouts;
    state.counters["elements"] = widgets.Root->GetAllInChildren<UiRect>().size();
}
BENCHMARK(UnchangedFrame);

void FrameWithACounter(benchmark::State& state) {
    Widgets widgets;
    Label& label = widgets.Root->FindChild("Status/Money/Amount")->Require<Label>();
    int count = 0;
    Bench::CountAllocations(state, [&] {
        // The number runs from 1 to 999, then 0 and 1 again, so the text differs from the one
        // before in each iteration and never exceeds three digits.
        label.SetText(std::to_string(++count % 1000));
        widgets.Frames();
    });
}
BENCHMARK(FrameWithACounter);

/// A capture waits for the drawing to finish, and costs the same with and without the interface.
void Capture(benchmark::State& state, bool shown) {
    Widgets widgets;
    widgets.Root->SetActive(shown);
    // One capture goes ahead of the loop, so that what only the first one needs is not counted.
    Renderer::Capture();
    Bench::CountAllocations(state, [] { Renderer::Capture(); });
    state.counters["triangles"] = Renderer::LastFrame().Triangles;
}
// The library joins the function and case names with a slash, which gives the Capture/Shown and
// Capture/Hidden that the budgets look up.
BENCHMARK_CAPTURE(Capture, Shown, true);
BENCHMARK_CAPTURE(Capture, Hidden, false);

const Budget budgets[]{
    {"layouts of an unchanged 100-element interface", 0, "",
     [](const Results& r) { return r.Counter("UnchangedFrame", "layouts"); }},
    {"allocations in a frame of it", 0, "", [](const Results& r) { return r.Allocations("UnchangedFrame"); }},
    {"a frame in which one of its labels changes", 0.1, "ms",
     [](const Results& r) { return r.Milliseconds("FrameWithACounter"); }},
    {"drawing it at 1280×720", 2, "ms",
     [](const Results& r) { return r.Milliseconds("Capture/Shown") - r.Milliseconds("Capture/Hidden"); }},
    {"allocations in drawing it", 0, "",
     [](const Results& r) { return r.Allocations("Capture/Shown") - r.Allocations("Capture/Hidden"); }},
};

}  // namespace
}  // namespace Platform
