#pragma once

#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinBones.h"

namespace Platform {

/// Shows a mesh that follows bones; where its own object stands does not matter. Any mesh made for the same skeleton
/// can be put on.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    Ref<SkinBones> Bones;

    static void Describe(Fields<SkinnedMeshRenderer>& fields);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    void Deform(std::span<const Mat4> palette);

    std::int64_t deformedSerial = -1;
};

}  // namespace Platform
