#pragma once

#include <array>

#include "platform/core/Shapes.h"

namespace Platform {

/// The space that a projection shows.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        for (int i = 0; i < 6; ++i) planes[i] = rows[3] + rows[i / 2] * (i % 2 == 0 ? 1.f : -1.f);
    }

    /// False only when the box is certainly outside.
    bool Touches(const Bounds& box) const {
        if (box.IsEmpty()) return false;
        const Vec3 center = (box.Min + box.Max) / 2.f, reach = box.Max - center;
        for (Vec4 plane : planes) {
            if (Dot(Vec3(plane), center) + Dot(glm::abs(Vec3(plane)), reach) + plane.w < 0) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes;  ///< facing inwards
};

}  // namespace Platform
