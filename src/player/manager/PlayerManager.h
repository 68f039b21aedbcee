#pragma once

#include "foundation/Single.h"

namespace Game::Weapons {
class WeaponController;
}

namespace Game::Character {

class AnimationController;
class CameraMode;
class HitEntity;
class Player;
class PlayerSetuperHelper;

/// Holds the current hero, starts the scene's own, and swaps him for another and back. In a scene it comes after the
/// hero, the camera and the interface.
class PlayerManager final : public Component, public Single<PlayerManager, IfMissing::Search> {
public:
    LayerMask PlayerSignlineMask;     ///< what blocks a line of sight to him
    float PlayerSignlineRadius = 50;  ///< m of such a line that are tested

    static void Describe(Fields<PlayerManager>& fields);

    // Of the current hero.
    Ref<Character::Player> Player() const;
    Ref<Character::AnimationController> AnimationController() const;
    Ref<Weapons::WeaponController> WeaponController() const;

    // Of the scene's own hero.
    Ref<Character::Player> DefaulPlayer() const;
    Ref<Character::AnimationController> DefaulAnimationController() const;
    Ref<Weapons::WeaponController> DefaultWeaponController() const;
    PlayerSetuperHelper& GetDefaultHelper();

    bool PlayerIsDefault() const { return currentHelper == defaultHelper; }
    bool IsOriginalPlayer() const { return PlayerIsDefault(); }
    bool IsGettingInOrOut() const;
    bool WeaponIsRecharging() const;

    /// Inactive until it is needed. None for a hero without one.
    Ref<SceneObject> PlayerRagdoll();
    /// What enemies should attack: the hero, or whatever stands in for him.
    Ref<HitEntity> PlayerAsTarget() const;

    /// Whether nothing lies between his feet and the object.
    bool OnPlayerSignline(const SceneObject& target) const;
    // The same between their aim points, for the first metres of the line.
    bool OnPlayerSignline(const HitEntity& target) const { return OnPlayerSignline(target, PlayerSignlineRadius); }
    bool OnPlayerSignline(const HitEntity& target, float maxDistance) const;

    /// Puts a copy of the template where the current hero stands.
    void SwitchPlayer(SceneObject& heroTemplate);
    /// Brings the scene's own hero back, where the current one stands.
    void ResetPlayer();

private:
    void OnCreated() override;
    void SetDefualtPlayer();
    /// Gives the place that he has left.
    Pose RetireCurrentHero();
    void TakeOver(PlayerSetuperHelper& setup, Ref<CameraMode> cameraMode, std::string_view collisionConfig);

    Ref<PlayerSetuperHelper> defaultHelper;
    Ref<PlayerSetuperHelper> currentHelper;
    Ref<CameraMode> defaulCameraMode;
    Ref<SceneObject> defaultRagdollInstance;
    Ref<SceneObject> playerRagdollInstance;
};

}  // namespace Game::Character
