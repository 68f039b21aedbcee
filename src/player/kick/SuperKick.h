#pragma once

#include "player/entity/ForceMultipliers.h"
#include "player/entity/HitEntity.h"

namespace Platform {
class RigidBody;
}

namespace Game::Enemy {
class HumanoidStatusNPC;
class RagdollDamageReciever;
}  // namespace Game::Enemy

namespace Game::Character {

class AnimationController;
class Human;
class Player;

/// Sends flying whatever stands in the trigger on its object, which is a child of the hero. Its axes aim the kick.
class SuperKick final : public Component {
public:
    static constexpr std::string_view SuperKickAxisName = "SuperKick";
    static constexpr float MaxKickDistance = 5;  ///< m

    Ref<SceneObject> SuperKickButton;     ///< optional; shown while a kick is possible
    Ref<SceneObject> TargetMarker;        ///< optional; hovers over what a kick would hit, while the button shows
    Ref<SceneObject> TargetRing;          ///< optional; lies round its foot, as wide as it is at a scale of 1
    float MarkerHeight = 0.45f;           ///< m above the top of the target
    float TimeOffsetForAnimation = 0.5f;  ///< s from the press to the blow
    float kickDamage = 100;
    // N for one step, or m/s² with IgnoreMass.
    float HorizontalPushForce = 700;
    float VerticalPushForce = 250;
    bool IgnoreMass = true;
    int staminaForKick = 50;
    ForceMultipliers multipliers;

    static void Describe(Fields<SuperKick>& fields);

    /// From the press until the blow.
    static bool IsInKickState();
    bool KickConditions() const;
    /// Calls off a kick that has not landed, and forgets the target.
    void Reset();

private:
    void OnStart() override;
    void OnDisabled() override { Reset(); }
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void ShowMarker(bool show);
    void StartKick();
    void Kick();
    void KickHuman(Human& human);
    void KickPerson(Enemy::HumanoidStatusNPC& person, WeaponNameList killMark);
    void KickRagdollPart(Enemy::RagdollDamageReciever& part);
    void KickBody(RigidBody& body);
    void KickWhole(RigidBody& body);
    Hit BlowOn(const HitEntity& victim, float damage) const;
    void Push(RigidBody& r, float multiplier);

    Ref<Player> player;
    Ref<AnimationController> animationController;
    Ref<SceneObject> lastTarget;
    Ref<Collider> lastCollider;  ///< of lastTarget, which the marker stands over
    bool isAbleToKick = false;   ///< the target is still in the trigger
    float kickTimer = 0;         ///< s; the next kick needs it below 0
};

}  // namespace Game::Character
