/*
 * Starts a list afresh for each view and stores the quads of all groups in one array, each group
 * knowing its own stretch.
 */
#include "platform/render/DrawList.h"

namespace Platform {

void DrawList::Begin(const View& newView) {
    view = newView;
    meshes.clear();
    groups.clear();
    quads.clear();
}

std::span<Quad> DrawList::AddQuads(const QuadLook& look, Vec3 center, size_t count) {
    if (count == 0) return {};
    const Vec3 away = center - view.Eye.Position;
    // For a viewer given as a direction, distance is depth along the view and may be negative.
    const float distance = view.Viewer.w > 0 ? Length(away) : -Dot(away, Vec3(view.Viewer));
    groups.push_back({look, distance, quads.size(), count});
    quads.resize(quads.size() + count);
    return std::span(quads).last(count);
}

}  // namespace Platform
