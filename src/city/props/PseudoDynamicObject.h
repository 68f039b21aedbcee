#pragma once

#include "foundation/Game.h"

namespace Platform {
class RigidBody;
}

namespace Game::GlobalComponent {

/// A prop that is static until something hits it hard or pushes it, and is back in its place once its sector has been
/// hidden.
class PseudoDynamicObject final : public Component {
public:
    static constexpr float RigidbodyClampSpeedPeriod = 5;  ///< s

    int BodyMass = 100;        ///< kg
    float StayImpulse = 1000;  ///< N·s of the weakest collision that knocks it over
    float MaxVelocity = 75;    ///< m/s, in its first seconds as a body
    bool isAnimated = false;   ///< it has an animator, which must let go of it
    bool IsDebug = false;      ///< logs how hard it is hit

    static void Describe(Fields<PseudoDynamicObject>& fields);

    /// Makes it a body, unless it is one, and gives that an impulse and an angular impulse.
    RigidBody& ReplaceOnDynamic(Vec3 force = Zero, Vec3 direction = Zero);
    bool IsDynamic() const { return bool(ownRigidbody); }

private:
    void OnCreated() override { initialPose = Object().WorldPose(); }
    void OnDisabled() override;
    void OnContactEnter(const Contact& contact) override;

    void SetAnimated(bool on);
    Routine ClampSpeed();

    Pose initialPose;
    Ref<RigidBody> ownRigidbody;  ///< none while it is static
};

}  // namespace Game::GlobalComponent
