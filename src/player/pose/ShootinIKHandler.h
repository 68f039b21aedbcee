#pragma once

#include "foundation/Game.h"
#include "platform/animation/AnimatorHooks.h"

namespace Game::Character {

class AnimationController;
class IKPointOnGun;

/// Keeps a body's left hand on the gun that it aims.
class ShootinIKHandler final : public Component, public IkHook {
public:
    float ikWeightHand = 1;
    float ikWeightElbow = 1;
    Ref<IKPointOnGun> Grip;  ///< of the gun in hand, if that has one

    static void Describe(Fields<ShootinIKHandler>& fields);

    void OnIk(IkGoals& goals) override;

private:
    void OnCreated() override;

    Ref<AnimationController> animationController;
};

/// The place on a gun that the left hand holds.
class IKPointOnGun final : public Component {
public:
    Ref<SceneObject> LeftHandHintOnWeapon;  ///< optional: the elbow leans towards it

    static void Describe(Fields<IKPointOnGun>& fields);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Ref<ShootinIKHandler> handler;
};

}  // namespace Game::Character
