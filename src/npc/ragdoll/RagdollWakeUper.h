#pragma once

#include "player/entity/HitEntity.h"

namespace Platform {
class Animator;
class AnimatorGraph;
}  // namespace Platform

namespace Game::Character {
class Human;
}

namespace Game::Enemy {

class HumanoidStatusNPC;
class RagdollStatus;

enum class RagdollState {
    Animated,     ///< the get-up clip plays
    Ragdolled,    ///< physics has the body
    BlendToAnim,  ///< the pose fades from the one into the other
};

/// Marks the hips of a ragdoll that no one will get up from, so that explosions know it for a body.
class RagdollMark final : public Component {};

/// Gets a knocked-down body up again and hands it back to its owner. It sits on a pooled object under the ragdoll's
/// hips, beside the RagdollStatus that takes the body's damage meanwhile.
class RagdollWakeUper final : public Component {
public:
    float BlendTime = 0.5f;  ///< s
    LayerMask RayLayerMask;  ///< the ground under a body
    Asset<AnimatorGraph> WakeUpAnimController;
    // s from the end of the blend until the owner has the body back.
    float WakeUpFromChestAnimLength = 0;
    float WakeUpFromBackAnimationLength = 0;
    RagdollState CurrentState = RagdollState::Ragdolled;

    static void Describe(Fields<RagdollWakeUper>& fields);

    static void SetupRagdollMark(SceneObject& object) { object.GetOrAdd<RagdollMark>(); }

    /// The ragdoll takes over the owner's health, defence and faction.
    void Init(HitEntity& owner);
    /// Ends the knock-down. A living owner is switched on where the body is; a dead one leaves it lying.
    void DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent = true, bool instantly = false);

    /// True starts the get-up. False throws a body back down, unless it is still blending.
    void SetRagdollWakeUpStatus(bool wakeUp);
    /// Frees a hero who has been pinned down for too long, at a cost.
    void TryWakeup();
    void Drowning(float waterDepth);
    void OnHealthChange(float amount);
    void PlaceEntityToRagdollPlace();

    /// None once the body is handed back.
    Ref<HitEntity> OriginHitEntity() const { return mainHitEntity; }
    bool IsPlayer() const { return bool(mainHuman); }

private:
    struct BodyPart {
        Ref<SceneObject> Transform;
        Pose Stored;  ///< in the world, as it lay when the get-up began
    };

    void OnAfterFrame() override;

    void CollectBodyParts(SceneObject& object);
    void StartGetUp();
    void PlaceRoot();
    float GroundHeightUnder(Vec3 point) const;
    Routine HandBack();
    void RestorePlayer(Human& human);

    Ref<Animator> anim;
    Ref<SceneObject> rootTransform;
    Ref<SceneObject> hips;
    Ref<HitEntity> mainHitEntity;
    Ref<Human> mainHuman;  ///< only the hero is one
    Ref<HumanoidStatusNPC> humanoidNPC;
    Ref<RagdollStatus> rdStatus;
    std::vector<BodyPart> bodyParts;

    // The body as it lay when the get-up began.
    Vec3 rdHipPosition;
    Vec3 rdHeadPosition;
    Vec3 rdFeetPosition;
    float rdEndTime = -100;

    float ragDollDestroyTime = 0;  ///< s that the body lies once its owner has died there; 0 for ever
    float currentReplaceTime = 0;
    float knockdownTime = 0;
    float resistTime = 0;
};

}  // namespace Game::Enemy
