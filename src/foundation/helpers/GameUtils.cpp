/*
 * Stateless helpers that copy poses through a tree of objects and test positions against collider
 * bounds and the navigation mesh.
 */
#include "foundation/helpers/GameUtils.h"

#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"

namespace Game::GlobalComponent {

void GameUtils::CopyTransforms(const SceneObject& ethalon, SceneObject& subject) {
    subject.SetLocalPose(ethalon.LocalPose());
    subject.SetLocalScale(ethalon.LocalScale());
    for (int i = 0; i < ethalon.ChildCount(); ++i) {
        const SceneObject& child = ethalon.Child(i);
        // Siblings may share a name, so the child at the same index is tried first; a search by
        // name alone could match two of them to one object.
        const bool inSamePlace = i < subject.ChildCount() && subject.Child(i).Name() == child.Name();
        const Ref<SceneObject> match = inSamePlace ? subject.Child(i) : subject.FindChild(child.Name());
        if (match) CopyTransforms(child, *match);
    }
}

bool GameUtils::PointInColliderBounds2D(const Collider& collider, Vec3 position) {
    const Bounds bounds = collider.WorldBounds();
    // Borrowing the height of the box's floor makes the vertical test pass, which leaves x and z
    // to decide.
    return bounds.Contains(WithY(position, bounds.Min.y));
}

bool GameUtils::IsObjectOnNavMesh(Vec3 position, Vec3 size) {
    const std::optional<NavigationPoint> nearest = Navigation::Nearest(position, std::max(size.x, size.z));
    if (!nearest) return false;
    const Vec3 gap = glm::abs(position - nearest->Position);
    // The search radius is the larger of x and z, so each axis is checked again: with size (2, 1,
    // 4), a point 3 away in x is found but refused.
    return gap.x < size.x && gap.z < size.z && gap.y <= size.y;
}

}  // namespace Game::GlobalComponent
