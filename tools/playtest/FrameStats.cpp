/*
 * Times frames one at a time and sums them up in a report, after which counting starts afresh.
 * Measure adds a duration for each frame and updates the totals and peaks. Report sorts the
 * durations before it calls Percentile, which picks by position and so relies on that order.
 */
#include "playtest/FrameStats.h"

#include <chrono>
#include <numeric>

#include "platform/engine/FramePacer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/system/Machine.h"
#include "playtest/Allocations.h"

namespace Playtest {

using namespace Platform;

namespace {

double Rounded(double value) {
    constexpr double Thousandths = 1000;
    return std::round(value * Thousandths) / Thousandths;
}

}  // namespace

void FrameStats::Measure(FunctionRef<void()> runFrame) {
    const std::int64_t allocationsBefore = AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    runFrame();
    const std::chrono::duration<float, std::milli> taken = std::chrono::steady_clock::now() - start;
    // Taken before push_back, so that growing the list of durations is not counted as the frame's
    // own allocations.
    allocations += AllocationCount() - allocationsBefore;
    milliseconds.push_back(taken.count());
    mostTriangles = std::max(mostTriangles, Renderer::LastFrame().Triangles);
    mostShadowTriangles = std::max(mostShadowTriangles, Renderer::LastFrame().ShadowTriangles);
}

double FrameStats::Percentile(double share) const {
    if (milliseconds.empty()) return 0;
    // The share must be above 0 and at most 1, as 0 would make the index wrap round. With 10
    // frames, 0.5 gives ceil(5) - 1 = 4, and 0.99 gives ceil(9.9) - 1 = 9, the slowest.
    return milliseconds[static_cast<size_t>(std::ceil(share * static_cast<double>(milliseconds.size()))) - 1];
}

Data FrameStats::Report() {
    std::ranges::sort(milliseconds);
    const auto frames = static_cast<double>(milliseconds.size());
    const double seconds = std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) / 1000;
    const Data::Map report{
        {"frames", milliseconds.size()},
        {"speed", Rounded(seconds > 0 ? frames * FramePacer::FrameLength / seconds : 0)},
        {"ms_p50", Rounded(Percentile(0.5))},
        {"ms_p99", Rounded(Percentile(0.99))},
        {"ms_max", Rounded(Percentile(1))},
        {"allocations_per_frame", Rounded(static_cast<double>(allocations) / std::max(frames, 1.0))},
        {"triangles", mostTriangles},
        {"shadow_triangles", mostShadowTriangles},
        {"objects", World::Current().ObjectCount()},
        {"rss_mib", Rounded(Machine::MemoryInUse())},
    };
    *this = {};
    return report;
}

}  // namespace Playtest
