#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/render/detail/GpuMesh.h"

namespace Platform {
namespace {

/// Sets people off from the street behind them.
constexpr float CharacterRim = 0.35f;

}  // namespace

void SkinnedMeshRenderer::Describe(Fields<SkinnedMeshRenderer>& fields) {
    fields.Extends<MeshRenderer>();
    fields.Add("Bones", &SkinnedMeshRenderer::Bones);
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    return Bones ? Bones->WorldBounds() : MeshRenderer::WorldBounds();
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (!Bones || !SharedMesh() || SharedMesh()->Joints.empty()) return MeshRenderer::Submit(list);
    const std::int64_t serial = list.Seen().Serial;
    const Bounds& bounds = Bones->BoundsAt(serial);
    const float distance = list.DistanceTo(bounds);
    if (!list.Wants(Shadows, {ShowFrom, ShowTo}, distance) || !list.Sees(bounds)) return;

    // One that was drawn without bones still holds the mesh that everyone shares.
    if (shape && (!*shape || shape->IsShared())) shape.reset();
    if (std::exchange(deformedSerial, serial) != serial || !shape) Deform(Bones->PaletteAt(serial));
    SubmitSections(list, {.Rim = CharacterRim, .Distance = distance});
}

// On the CPU, because the result then serves the shadow and the picture, and because looking up matrices by index is
// the slowest thing that a software rasteriser's vertex shader can do.
void SkinnedMeshRenderer::Deform(std::span<const Mat4> palette) {
    static std::vector<GpuVertex> vertices;
    const Mesh& source = *SharedMesh();
    vertices.resize(source.Positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vec3 p = source.Positions[i], n = source.Normals.empty() ? Up : source.Normals[i];
        Vec4 position, normal;
        for (int k = 0; k < 4; ++k) {
            const float weight = source.Weights[i][k];
            if (weight == 0 || source.Joints[i][k] >= palette.size()) continue;
            const Mat4& bone = palette[source.Joints[i][k]];
            position += (bone[0] * p.x + bone[1] * p.y + bone[2] * p.z + bone[3]) * weight;
            normal += (bone[0] * n.x + bone[1] * n.y + bone[2] * n.z) * weight;
        }
        vertices[i] = GpuVertex::Of(source, i, position, normal);
    }
    if (shape) {
        shape->Replace(vertices);
    } else {
        shape = std::make_shared<GpuMesh>(vertices, source.Indices);
    }
}

}  // namespace Platform
