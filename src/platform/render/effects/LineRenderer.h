#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/effects/Ribbon.h"

namespace Platform {

/// A band through a list of points, the first of which is its head: a rope, a beam.
class LineRenderer final : public Drawable, public Ribbon {
public:
    std::vector<Vec3> Points;
    bool InWorldSpace = true;  ///< otherwise the points are in its object's space
    /// The share of its length that shows, from the head: 0 hides it, and a rope flies out as it rises to 1. Width
    /// and colour along it stay where they are on the whole length.
    float Progress = 1;

    static void Describe(Fields<LineRenderer>& fields);

    void Submit(DrawList& list) override;
};

}  // namespace Platform
