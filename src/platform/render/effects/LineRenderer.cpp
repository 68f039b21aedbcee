#include "platform/render/effects/LineRenderer.h"

namespace Platform {

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    DescribeFor(fields);
    fields.Add("Points", &LineRenderer::Points);
    fields.Add("InWorldSpace", &LineRenderer::InWorldSpace);
}

void LineRenderer::Submit(DrawList& list) {
    static std::vector<Point> placed;
    placed.clear();
    float length = 0;
    for (Vec3 point : Points) {
        if (!InWorldSpace) point = Object().ToWorldPoint(point);
        if (!placed.empty()) length += Distance(point, placed.back().Position);
        placed.push_back({point, length});
    }
    if (length <= 0) return;
    for (Point& point : placed) point.Along /= length;
    SubmitAlong(list, placed);
}

}  // namespace Platform
