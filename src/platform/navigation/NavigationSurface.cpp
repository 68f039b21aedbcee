/*
 * Gives Navigation a mesh to work on, made when it is first needed. It comes from the assigned
 * asset or else from a bake of the scene's colliders, whose result is kept as the asset. Enabling
 * and disabling change which surface is the current one, so both ask for the holes to be carved
 * again.
 */
#include "platform/navigation/NavigationSurface.h"

#include "platform/navigation/Navigation.h"
#include "platform/navigation/detail/LiveMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Search.h"

namespace Platform {
namespace {

constexpr std::string_view Water = "Water";

void AddBox(NavigationSource& source, const BoxCollider& box) {
    const SceneObject& object = box.Object();
    const Vec3 center = object.ToWorldPoint(box.Center()), size = box.Size() * object.WorldScale();
    const NavigationVolume volume{center, size, object.Euler().y};
    // A trigger adds no triangles; on the water layer it names an area, and elsewhere it is
    // ignored.
    if (box.IsTrigger()) {
        if (Layers::NameOf(object.Layer()) == Water) source.Areas.push_back({std::string(Water), volume});
        return;
    }
    source.AddBox({center, object.Rotation()}, size);
    // Only faces are seen by the baker, so a tall box would get a floor inside.
    const float step = source.Walker.Step;
    // The blocked box is lowered by a step to spare the roof. A box from 0 to 3 m with a step of
    // 0.4 m is blocked from -0.4 to 2.6 m, and the top at 3 m stays walkable. Boxes no taller than
    // the walker have no headroom inside and need none.
    if (Approximately(object.Up().y, 1) && size.y > source.Walker.Height) {
        source.Blocked.push_back({center + Down * step, size, volume.Yaw});
    }
}

NavigationSource GatherColliders() {
    NavigationSource source;
    const auto counts = [](const Component& collider) {
        // What belongs to a rigid body may move away, and the baked mesh would keep its old shape.
        return collider.IsEnabled() && !collider.GetInParents<RigidBody>();
    };
    for (const Ref<BoxCollider>& box : FindAllInScene<BoxCollider>()) {
        if (counts(*box)) AddBox(source, *box);
    }
    for (const Ref<MeshCollider>& collider : FindAllInScene<MeshCollider>()) {
        const Asset<Mesh>& mesh = collider->GetMesh();
        if (!mesh || collider->IsTrigger() || !counts(*collider)) continue;
        // Every three indices make a triangle, which is the order that the source expects.
        for (const std::uint32_t index : mesh->Indices) {
            source.Triangles.push_back(collider->Object().ToWorldPoint(mesh->Positions[index]));
        }
    }
    return source;
}

}  // namespace

// LiveMesh is just declared in the header, so what creates or deletes it has to be defined here.
NavigationSurface::NavigationSurface() = default;
NavigationSurface::~NavigationSurface() = default;

void NavigationSurface::Describe(Fields<NavigationSurface>& fields) {
    fields.Add("Mesh", &NavigationSurface::Mesh);
    fields.Add("BakeSize", &NavigationSurface::BakeSize);
}

void NavigationSurface::OnEnabled() {
    Navigation::Current().surfaces.push_back(this);
    // This mesh may not have the present holes yet.
    Navigation::Current().obstaclesChanged = true;
    // While the scene loads, and not in the middle of play.
    if (Mesh) Live();
}

void NavigationSurface::OnDisabled() {
    std::erase(Navigation::Current().surfaces, this);
    // The surface enabled before this one becomes current again, and obstacles may have changed
    // since it was last carved.
    Navigation::Current().obstaclesChanged = true;
    live.reset();
}

LiveMesh* NavigationSurface::Live() {
    if (!Mesh && BakeSize > 0) {
        NavigationSource source = GatherColliders();
        source.Limits = Bounds::Around(Position(), Vec3(BakeSize));
        // Kept in Mesh, so that enabling the surface again does not bake again, even if it has
        // moved.
        Mesh = Asset(NavigationMesh::FromBytes(BakeNavigation(source)));
    }
    if (!live && Mesh) live = std::make_unique<LiveMesh>(Mesh->File);
    return live.get();
}

}  // namespace Platform
