/*
 * Works out the world box and the matrices of a set of bones. Each is cached under the caller's
 * serial, so the first mesh to ask in a picture pays and the others reuse the result. The two
 * serials are separate because a mesh may need the box and never the matrices.
 */
#include "platform/render/SkinBones.h"

namespace Platform {

void SkinBones::Describe(Fields<SkinBones>& fields) {
    fields.Add("Model", &SkinBones::Source);
    fields.Add("Skin", &SkinBones::Skin);
    fields.Add("Bones", &SkinBones::Bones);
    fields.Add("Reach", &SkinBones::Reach);
}

void SkinBones::AfterLoad() {
    if (Skin < 0 || Skin >= std::ssize(Source->Skins)) throw Error("the model has no skin {}", Skin);
    if (const size_t joints = Source->Skins[Skin].Joints.size(); Bones.size() != joints)
        throw Error("the skin needs {} bones", joints);
}

Bounds SkinBones::WorldBounds() const {
    Bounds box;
    float scale = 0;
    for (const Ref<SceneObject>& bone : Bones) {
        if (!bone) continue;
        box.Include(bone->Position());
        scale = std::max(scale, std::abs(bone->WorldScale().y));
    }
    // Bones from height 0 to 1.8 at scale 1, with a reach of 0.5, give a box from -0.5 to 2.3.
    return {box.Min - Reach * scale, box.Max + Reach * scale};
}

const Bounds& SkinBones::BoundsAt(std::int64_t serial) {
    // The exchange stores the new serial while comparing the old one.
    if (std::exchange(boundsSerial, serial) != serial) bounds = WorldBounds();
    return bounds;
}

std::span<const Mat4> SkinBones::PaletteAt(std::int64_t serial) {
    if (std::exchange(paletteSerial, serial) == serial) return palette;
    const std::vector<Mat4>& inverseBinds = Source->Skins.at(Skin).InverseBinds;
    // The object's matrix fills only newly added entries; one whose bone is gone keeps its last
    // value.
    palette.resize(std::min(Bones.size(), inverseBinds.size()), Object().Matrix());
    for (size_t i = 0; i < palette.size(); ++i) {
        if (Bones[i]) palette[i] = Bones[i]->Matrix() * inverseBinds[i];
    }
    return palette;
}

}  // namespace Platform
