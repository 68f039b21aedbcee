#pragma once

#include "platform/physics/Contact.h"
#include "platform/physics/detail/Patch.h"
#include "platform/physics/detail/Space.h"

namespace Platform::Dynamics {

/// Two solid shapes that are close, the first of a body that is awake.
struct Touch {
    ShapePair Shapes;
    std::uint32_t FirstPoint = 0, PointCount = 0;
    Vec3 RelativeVelocity;  ///< the second's minus the first's, before the solver
    bool IsTouching = false;
    bool WasTouching = false;
};

/// Finds where bodies touch, remembers it from step to step, and tells the objects.
class Contacts {
public:
    explicit Contacts(Space& space) : space(space) {}

    /// For every body that is awake. A sleeper that is touched wakes.
    void Find();

    std::span<const Touch> Touches() const { return touches; }
    std::span<TouchPoint> PointsOf(const Touch& touch) { return {points.data() + touch.FirstPoint, touch.PointCount}; }

    /// After the solver, and before anything falls asleep: works out what has begun and what has ended.
    void Conclude();
    void Report();

private:
    struct Candidate {
        Shape* Other;
        Patch Found;
    };

    void FindFor(Shape& shape);
    bool MayTouch(const Shape& shape, const Shape& other) const;
    void Gather(const Shape& shape, Shape& other, const Bounds& path);
    void Keep(Shape& shape, const Candidate& candidate);
    void StartFromLastStep(Touch& touch);
    void Tell(const Touch& touch, Hook hook, int side);

    Space& space;
    std::vector<Candidate> candidates;
    std::vector<Touch> touches, earlier, ended;
    std::vector<TouchPoint> points, earlierPoints;
    std::vector<ContactPoint> told;
};

}  // namespace Platform::Dynamics
