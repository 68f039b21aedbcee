#pragma once

#include "platform/physics/detail/Separation.h"

namespace Platform::Dynamics {

/// A place at which two shapes touch, or would within the step.
struct TouchPoint {
    Vec3 OnFirst, OnSecond;
    Vec3 Normal;        ///< from the second to the first
    float Gap = 0;      ///< m that the first may still close; negative where they overlap
    float Impulse = 0;  ///< N·s
};

/// How one piece moves against another in this step.
struct Approach {
    Vec3 Travel;
    /// m within which a point counts although the straight path does not bring it into touch.
    float Skin = 0;
};

/// The points at which a moving piece meets one other piece.
class Patch {
public:
    /// Empty if it passes by.
    Patch(const Convex& moving, const Convex& met, const Approach& approach);

    std::span<const TouchPoint> Points() const { return {points.data(), count}; }
    bool IsEmpty() const { return count == 0; }

    /// An edge or a side that does not stand out from a face that the piece lies on, such as the seam between two
    /// slabs, would trip it. This gives such a patch the normal of its own top instead, or empties it.
    void SmoothOver(const Patch& floor, const Convex& moving);

private:
    void Clip(const Convex& moving, const Separation& separation, Vec3 advance, float widestGap);
    bool ClipToFace(const Convex& moving, const Polygon& face, Vec3 advance, float widestGap);
    void Add(Vec3 onFirst, Vec3 normal, float gap, Vec3 advance);

    Convex other;
    Approach approach;
    bool onFace = false;  ///< of the other piece
    size_t count = 0;
    std::array<TouchPoint, 8> points;
};

}  // namespace Platform::Dynamics
