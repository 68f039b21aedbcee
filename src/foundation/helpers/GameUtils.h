#pragma once

#include "foundation/Game.h"

namespace Game::GlobalComponent {

class GameUtils {
public:
    static constexpr float MsecToKmh = 3.6f;
    static constexpr float KmhToMsec = 0.2777778f;

    /// Gives the subject, and each object under it that has a namesake under the original, the same local pose and
    /// scale.
    static void CopyTransforms(const SceneObject& ethalon, SceneObject& subject);

    /// As seen from above, edges included.
    static bool PointInColliderBounds2D(const Collider& collider, Vec3 position);

    /// Whether the navigation mesh comes within `size` of the position, along each axis.
    static bool IsObjectOnNavMesh(Vec3 position, Vec3 size);
};

using Utils = GameUtils;

}  // namespace Game::GlobalComponent
