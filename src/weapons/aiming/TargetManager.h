#pragma once

#include "foundation/Single.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RayHit.h"

namespace Platform {
class Camera;
class Image;
class Toggle;
class UiRect;
}  // namespace Platform

namespace Game::Weapons {
class RangedWeapon;
}

namespace Game::Character {

class HitEntity;

enum class TargetType {
    Enemy,    ///< alive, and no friend of the shooter
    Default,  ///< anything else that was hit
    UseObject,
    None,
};

/// What a shot has met.
struct CastResult {
    Ref<SceneObject> TargetObject;
    Vec3 HitPosition;  ///< without a hit, the end of the ray
    Character::TargetType TargetType = TargetType::None;
    Ref<Character::HitEntity> HitEntity;  ///< never the shooter
    Vec3 HitVector;                       ///< the ray's direction
    float RayLength = 0;                  ///< m
};

/// Moves the crosshair, finds the target of the auto-aim, and casts the shots of every gun.
class TargetManager final : public Component, public Single<TargetManager, IfMissing::None> {
public:
    static constexpr std::string_view AutoAimKey = "AutoAim";

    LayerMask AimingLayerMask;    ///< what the auto-aim sees
    LayerMask ShootingLayerMask;  ///< what shots hit
    Ref<Image> CrosshairImage;
    Color CrosshairColor = White;
    Ref<UiRect> CrosshairStart;         ///< where the crosshair rests
    float autoAimPositioningSpeed = 1;  ///< per second: how fast it follows
    float aimingUpdateRate = 0.5f;      ///< s between searches for a target
    Ref<Toggle> AutoAimToggle;          ///< optional
    Ref<Platform::Camera> Camera;       ///< the game's, if unset
    Vec3 HumanoidWeaponHoldPosition{0, 1, 0};

    bool UseAutoAim = false;
    Ref<SceneObject> AutoAimTarget;
    bool HideCrosshair = false;
    bool MoveCrosshair = true;   ///< it follows the target
    bool ColorCrosshair = true;  ///< it turns red on the target

    static void Describe(Fields<TargetManager>& fields);

    /// From the target's position to its aim point, in the world. Zero without a target.
    Vec3 TargetLocalOffset() const;
    // Points on the screen.
    Vec2 RopeAimPosition() const { return ropeAimPosition; }
    Vec2 CurrCrosshairPosition() const;
    Vec2 RestPosition() const;
    /// Through the place where the crosshair rests.
    Ray GetCameraScreenPointToRay() const;
    /// What the camera sees through a pixel, looking past the hero and whatever else is the player's own.
    std::optional<RayHit> LookThrough(Vec2 pixel, QueryFilter filter) const;

    // The casts. A distance of 0 means as far as the camera sees.

    /// From a weapon toward what is under the crosshair; the result's HitVector is the way the shot went. Without a
    /// weapon, the one in the player's hand. A humanoid's shot starts in its body, so as not to start inside a wall.
    CastResult ShootFromCamera(HitEntity& owner, Vec3 scatterVector, float maxShotDistance,
                               Ref<RangedWeapon> customWeapon, bool humanoidShoot) const;
    /// From the muzzle, over the weapon's own range.
    CastResult ShootFromCamera(HitEntity& owner, Vec3 scatterVector, Ref<RangedWeapon> customWeapon) const;
    /// From the height at which a humanoid holds its weapon.
    CastResult ShootAt(HitEntity& owner, Vec3 direction, float maxShootDistance) const;
    CastResult ShootFromAt(HitEntity& owner, Vec3 fromPos, Vec3 direction, float maxShootDistance) const;
    CastResult CastWithRay(HitEntity& owner, const Ray& ray, float maxDistance) const;

    void LoadAutoAim();
    void SaveAutoAim() const;
    /// Flips the setting, and stores it.
    void ChangeAutoAim();
    void SetAutoAim(bool on);

private:
    void OnCreated() override { ReplaceInstance(); }
    void OnStart() override;
    void OnFrame() override;

    void SlowUpdate();
    void UpdateCrosshair();
    void PlaceCrosshair(Vec2 pixel);
    bool HasCrosshair() const { return CrosshairImage && CrosshairStart; }
    Vec3 PointUnderCrosshair() const;

    Vec2 crosshairImagePosition;          ///< where the crosshair should go
    Vec2 ropeAimPosition;                 ///< and how far it has come
    mutable std::vector<RayHit> sighted;  ///< only to save allocations
    Vec3 autoAimOffset;                   ///< along the target's own axes
};

}  // namespace Game::Character
