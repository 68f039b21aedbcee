#pragma once

#include "platform/physics/RigidBody.h"

namespace Platform {

namespace Dynamics {
struct Link;
}

/// Ties the body on its object to another, with which it then does not collide. The two are at ease as they stand in
/// their content file, whatever pose they wake in; a joint added in code takes the pose of its first step.
class Joint : public Component {
public:
    /// None is the nearest body above; failing that, the world. Read when the joint is switched on.
    Ref<RigidBody> Connected;
    Vec3 Anchor;  ///< the pivot, in this object's space

    static void Describe(Fields<Joint>& fields);
    ~Joint() override;
    void AfterLoad();

    /// m by which the two sides of the pivot have come apart.
    float Gap() const;

    /// What a kind of joint allows, in this object's space at ease.
    struct Freedom {
        Vec3 Axis = Up;
        Vec3 ConeAxis = Up;
        float Swing = 0;                   ///< degrees by which the axis may leave the cone's
        float MinTwist = 0, MaxTwist = 0;  ///< degrees about the axis
        float Friction = 0;                ///< N·m
    };
    virtual Freedom GetFreedom() const = 0;

protected:
    Joint();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override;

    std::unique_ptr<Dynamics::Link> link;
};

class FixedJoint final : public Joint {
public:
    Freedom GetFreedom() const override { return {}; }
};

/// Turns about one axis.
class HingeJoint final : public Joint {
public:
    Vec3 Axis = Right;
    bool Limited = false;
    float MinAngle = -90;  ///< degrees, in the sense of AngleAxis
    float MaxAngle = 90;
    float Friction = 0;  ///< N·m

    static void Describe(Fields<HingeJoint>& fields);
    Freedom GetFreedom() const override;
};

/// Swings within a cone, and twists about its own length.
class BallJoint final : public Joint {
public:
    Vec3 Axis = Up;                ///< along the limb
    std::optional<Vec3> ConeAxis;  ///< the middle of its reach, where that is not where it hangs at ease
    float Swing = 45;              ///< degrees from the middle
    float Twist = 20;              ///< degrees either way
    float Friction = 0;            ///< N·m

    static void Describe(Fields<BallJoint>& fields);
    Freedom GetFreedom() const override;
};

}  // namespace Platform
