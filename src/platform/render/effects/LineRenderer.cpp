/*
 * Turns a list of points into a band by measuring the length up to each of them, cutting the list
 * off at the share that shows and handing the rest to SubmitAlong.
 */
#include "platform/render/effects/LineRenderer.h"

namespace Platform {

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    DescribeFor(fields);
    fields.Add("Points", &LineRenderer::Points);
    fields.Add("InWorldSpace", &LineRenderer::InWorldSpace);
    fields.Add("Progress", &LineRenderer::Progress);
}

void LineRenderer::Submit(DrawList& list) {
    // Shared by all lines to spare allocations, so two calls must not overlap.
    static std::vector<Point> placed;
    placed.clear();
    float length = 0;
    for (Vec3 point : Points) {
        if (!InWorldSpace) point = Object().ToWorldPoint(point);
        if (!placed.empty()) length += Distance(point, placed.back().Position);
        placed.push_back({point, length});
    }
    const float shown = length * Clamp01(Progress);
    // Also catches a line without length, by which the places are divided below.
    if (shown <= 0) return;
    for (size_t i = 1; i < placed.size(); ++i) {
        if (placed[i].Along < shown) continue;
        // The tip is cut where the share ends, between two points.
        const Point& before = placed[i - 1];
        // With points at 0, 4 and 10 and a progress of 0.7, the last moves halfway back, to 7.
        const float share = (shown - before.Along) / std::max(placed[i].Along - before.Along, 1e-6f);
        placed[i] = {Lerp(before.Position, placed[i].Position, share), shown};
        placed.resize(i + 1);
        break;
    }
    for (Point& point : placed) point.Along /= length;
    SubmitAlong(list, placed);
}

}  // namespace Platform
