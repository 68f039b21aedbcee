#pragma once

#include <span>
#include <vector>

#include "platform/core/Rotation.h"
#include "platform/render/Frustum.h"
#include "platform/render/Quads.h"

namespace Platform {

/// What one camera is about to draw.
class DrawList {
public:
    /// Where the camera is.
    const Pose& Eye() const { return eye; }
    bool Sees(const Bounds& box) const { return view.Touches(box); }

    /// Room for a group of quads, which is sorted as if it were all at `center`. Fill it before adding another.
    std::span<Quad> AddQuads(const QuadLook& look, Vec3 center, size_t count);

private:
    Pose eye;
    Frustum view;
};

}  // namespace Platform
