#pragma once

#include <optional>

#include "platform/core/Sole.h"
#include "platform/physics/RayHit.h"
#include "platform/scene/Service.h"

namespace Platform {

namespace Dynamics {
class Simulation;
}

void RegisterPhysicsTypes();

/// Whether a query also finds triggers.
enum class Triggers { Hit, Ignore };

/// Which colliders a query finds: written as a mask, or as `{mask, Triggers::Ignore}`.
struct QueryFilter {
    QueryFilter(LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit)
        : Layers(layers), HitsTriggers(triggers == Triggers::Hit) {}

    LayerMask Layers;
    bool HitsTriggers;
};

/// Runs the simulation, and answers questions about where colliders are. docs/physics.md has the rules.
class Physics final : public Sole<Physics>, public Service {
public:
    Physics();
    ~Physics() override;

    /// m/s²
    static Vec3 Gravity();
    static bool LayersMeet(int layer, int other);

    // Casts ignore a collider that they start inside. A direction may have any length, but zero hits nothing.

    static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance = Infinity,
                                         QueryFilter filter = {});
    static std::optional<RayHit> Linecast(Vec3 from, Vec3 to, QueryFilter filter = {});
    static std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance = Infinity,
                                            QueryFilter filter = {});

    // These replace what is in the caller's list with one hit for each collider, nearest first.

    static void RaycastAll(std::vector<RayHit>& hits, Vec3 origin, Vec3 direction, float distance = Infinity,
                           QueryFilter filter = {});
    static void SphereCastAll(std::vector<RayHit>& hits, Vec3 origin, float radius, Vec3 direction,
                              float distance = Infinity, QueryFilter filter = {});

    // These replace what is in the caller's list with the colliders that overlap a shape, oldest first.

    static void OverlapSphere(std::vector<Ref<Collider>>& found, Vec3 center, float radius, QueryFilter filter = {});
    static void OverlapBox(std::vector<Ref<Collider>>& found, Vec3 center, Vec3 halfSize, Quat rotation,
                           QueryFilter filter = {});
    /// `from` and `to` are the centres of its two round ends.
    static void OverlapCapsule(std::vector<Ref<Collider>>& found, Vec3 from, Vec3 to, float radius,
                               QueryFilter filter = {});

    static bool AnyInSphere(Vec3 center, float radius, QueryFilter filter = {});
    static bool AnyInBox(Vec3 center, Vec3 halfSize, Quat rotation, QueryFilter filter = {});
    static bool AnyInCapsule(Vec3 from, Vec3 to, float radius, QueryFilter filter = {});

    void Simulate() override;

private:
    std::unique_ptr<Dynamics::Simulation> simulation;
};

}  // namespace Platform
