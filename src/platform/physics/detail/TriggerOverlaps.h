#pragma once

#include "platform/physics/detail/Space.h"

namespace Platform::Dynamics {

/// Keeps track of what is in each trigger, and tells the objects. Only what has moved is looked at again.
class TriggerOverlaps {
public:
    explicit TriggerOverlaps(Space& space) : space(space) {}

    void Find();
    void Report();

private:
    struct Overlap {
        ShapePair Shapes;
        Hook News;
    };

    void FindFor(Shape& shape);
    bool Meet(const Shape& shape, const Shape& other) const;
    static void Tell(const Overlap& overlap, const std::array<Collider*, 2>& colliders, int side);

    Space& space;
    std::vector<ShapePair> found;
    std::vector<Overlap> overlaps, earlier;  ///< by key
};

}  // namespace Platform::Dynamics
