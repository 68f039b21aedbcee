#pragma once

#include "foundation/Game.h"

namespace Platform {
class RigidBody;
}

namespace Game::Character {

class AnimationController;

/// Keeps the airborne hero from passing through something thin between two steps. Whoever moves him through something
/// tells it.
class DontGoThroughThings final : public Component {
public:
    LayerMask layerMask = LayerMask::All();  ///< what stops him; it must leave out his own colliders
    float skinWidth = 0.1f;                  ///< the share of his smallest half extent that may sink in

    static void Describe(Fields<DontGoThroughThings>& fields);

    void SetPrevPostion() { SetPrevPostion(Position()); }
    /// With where his feet are put.
    void SetPrevPostion(Vec3 position);

private:
    static constexpr float MinDeltaTime = 0.3f;  ///< s; a longer gap between two steps is not checked
    static constexpr float SpeedAfterStop = 5;   ///< m/s, at most
    static constexpr float LongestStep = 4;      ///< m; no flight is that fast, so he has been put there
    static constexpr Vec3 Offset{0, 1, 0};       ///< from his feet to the point that is followed

    void OnStart() override;
    void OnPhysicsStep() override;
    void CheckPath();

    Ref<RigidBody> myRigidbody;
    Ref<Collider> myCollider;
    Ref<AnimationController> controller;
    float partialExtent = 0;  ///< m
    float previousTime = 0;
    Vec3 previousPosition;
};

}  // namespace Game::Character
