#pragma once

#include "foundation/Game.h"
#include "platform/physics/RayHit.h"

namespace Game::Character {

class Config;

/// A way of measuring how far behind a point the camera may stand.
class ViewCollision {
public:
    enum class CollisionClass {
        Collision,  ///< stops the camera
        Trigger,
        Ignore,
        IgnoreTransparent,  ///< fades instead
    };

    virtual ~ViewCollision() = default;

    /// Between the parameter "MinDistance" and `distance`, for a camera that looks along `dir`.
    virtual float Process(const Config& config, Vec3 cameraTarget, Vec3 dir, float distance) = 0;

    static CollisionClass GetCollisionClass(const Collider& collider, std::string_view ignoreTag,
                                            std::string_view transparentTag);
    static CollisionClass GetCollisionClass(const Collider& collider, const Config& config);
    /// The distance of the nearest hit that stops the camera; infinite if none does.
    static float NearestSolid(std::span<const RayHit> hits, const Config& config);
    static bool AnySolid(std::span<const Ref<Collider>> colliders, const Config& config);

protected:
    /// Stops `tolerance` short of the nearest solid hit, and fades the see-through ones.
    float Evaluate(const Config& config, float distance, float tolerance) const;

    std::vector<RayHit> hits;
};

/// One ray.
class SimpleCollision final : public ViewCollision {
public:
    float Process(const Config& config, Vec3 cameraTarget, Vec3 dir, float distance) override;
};

/// A cast sphere.
class SphericalCollision final : public ViewCollision {
public:
    float Process(const Config& config, Vec3 cameraTarget, Vec3 dir, float distance) override;

private:
    std::vector<Ref<Collider>> overlaps;
};

/// A cone of up to ten rays.
class VolumetricCollision final : public ViewCollision {
public:
    float Process(const Config& config, Vec3 cameraTarget, Vec3 dir, float distance) override;

private:
    std::vector<RayHit> currentHits;
};

class TargetCollision {
public:
    /// How much of the way from the head to the point looked at is free, 0..1.
    float CalculateTarget(const Config& config, Vec3 targetHead, Vec3 cameraTarget);

private:
    std::vector<RayHit> hits;
};

}  // namespace Game::Character
