#pragma once

#include "platform/content/Model.h"

namespace Platform {

/// The bones that a model's skinned meshes follow, wherever in the scene they are. Their matrices are worked out once
/// for each picture, however many meshes share them.
class SkinBones final : public Component {
public:
    Asset<Model> Source;
    int Skin = 0;                         ///< in the model's list
    std::vector<Ref<SceneObject>> Bones;  ///< in the order of its joints
    float Reach = 0.5f;                   ///< m by which the skin stands out from the bones

    static void Describe(Fields<SkinBones>& fields);
    void AfterLoad();

    Bounds WorldBounds() const;

    // For drawing: both are kept for as long as `serial` stays the same.
    const Bounds& BoundsAt(std::int64_t serial);
    /// From the mesh into the world.
    std::span<const Mat4> PaletteAt(std::int64_t serial);

private:
    Bounds bounds;
    std::vector<Mat4> palette;
    std::int64_t boundsSerial = -1;
    std::int64_t paletteSerial = -1;
};

}  // namespace Platform
