#pragma once

#include "npc/controllers/BaseControllerNPC.h"

namespace Game::Character {
class HitEntity;
}

namespace Game::Enemy {

class DummyNPCSensor;

/// Stands, or walks to a point, and reacts to being hit. It only turns the NPC and sets the animator: the walking
/// clips move the body.
class SimpleHumanoidController : public BaseControllerNPC {
public:
    float StoppingDistance = 1;          ///< m; nearer than this it stands
    float RotateSpeed = 1;               ///< of the turn toward the point, per second, when it faces away
    Ref<DummyNPCSensor> ObstacleSensor;  ///< optional: while it feels something in front it does not walk
    Vec3 MovePoint;

    static void Describe(Fields<SimpleHumanoidController>& fields);

    bool IsMoving() const { return isMoving; }

    void Init(BaseNPC& controlledNPC) override;
    void DeInit() override;

    void SetMovePoint(Vec3 newPoint) { MovePoint = newPoint; }
    void MoveToPoint(Vec3 point);
    void StayOnPosition();
    /// Turns fast while it faces far off, and finishes as it comes to face the point.
    void LerpLookToPoint(Vec3 point);
    void DieWithAnimation();
    /// After every hit that leaves it alive: a coward flees or panics, the others stand aiming and ask to fight.
    void ChangeControllerOnHit(Ref<HitEntity> disturber);

protected:
    void OnFrame() override;
    Ref<Animator> NpcAnimator() const;

    bool isMoving = false;
};

}  // namespace Game::Enemy
