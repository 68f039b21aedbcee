#pragma once

#include "foundation/Game.h"
#include "platform/animation/AnimatorHooks.h"

namespace Game::Character {

class AnimationController;

/// Keeps a body's left hand on the gun that it aims. The gun's grip carries two points on the body along with it, and
/// while he aims, the hand goes to the one and the elbow leans towards the other.
class ShootinIKHandler final : public Component, public IkHook {
public:
    float ikWeightHand = 1;
    float ikWeightElbow = 1;
    Ref<SceneObject> leftIKHandTarget;  ///< where the hand goes: the grip of the gun in hand
    Ref<SceneObject> leftIKHandHint;    ///< where the elbow leans: the gun's own point, if it has one
    bool DoIKAnimation = false;         ///< a gun with a grip is in hand

    static void Describe(Fields<ShootinIKHandler>& fields);

    void OnIk(IkGoals& goals) override;

private:
    void OnCreated() override;

    Ref<AnimationController> animationController;
};

/// The place on a gun that the left hand holds, while the gun is shown in the hand of a body that has a
/// ShootinIKHandler.
class IKPointOnGun final : public Component {
public:
    Ref<SceneObject> LeftHandHintOnWeapon;  ///< optional: the elbow leans towards it

    static void Describe(Fields<IKPointOnGun>& fields);

private:
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

    // Only the holder's own: a gun in a shop window or on the ground must not pull anybody's hand.
    Ref<ShootinIKHandler> IKHandler;
    Ref<SceneObject> LeftHandTargetOnPlayer;
    Ref<SceneObject> LeftHandHintOnPlayer;
};

}  // namespace Game::Character
