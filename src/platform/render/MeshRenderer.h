#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"

namespace Platform {

/// Shows a mesh at its object.
class MeshRenderer : public Drawable {
public:
    Color Tint;            ///< multiplies its materials' own; an alpha below 1 makes it see-through
    std::string TintOnly;  ///< the name of the one material that the tint is for; empty for all
    ShadowRole Shadows = ShadowRole::Casts;
    float ShowFrom = 0;       ///< m from the camera, at a detail scale of 1
    float ShowTo = Infinity;  ///< likewise

    static void Describe(Fields<MeshRenderer>& fields);
    void AfterLoad();

    const Asset<Mesh>& SharedMesh() const { return mesh; }
    void SetMesh(Asset<Mesh> newMesh);

    /// One for each section of the mesh. Where the list ends or holds none, the model's own is used.
    const std::vector<Asset<Material>>& Materials() const { return replacements; }
    void SetMaterials(std::vector<Asset<Material>> materials);

    /// None when the mesh has no such section. A change to it shows wherever it is used.
    Asset<Material> SharedMaterial(int section = 0) const;
    /// A copy, made at the first call, that only this renderer uses.
    Material& OwnMaterial(int section = 0);

    virtual Bounds WorldBounds() const;
    /// Live and within the main camera's view, whether or not anything is drawn.
    bool IsVisible() const;

    void Submit(DrawList& list) override;
    void SubmitShadow(DrawList& list) override { Submit(list); }

protected:
    /// Adds each section, with what `draw` holds already.
    void SubmitSections(DrawList& list, MeshDraw draw) const;

    /// On the GPU; none until it is drawn, and again when the mesh changes.
    std::shared_ptr<GpuMesh> shape;

private:
    struct SectionLook {
        Asset<Material> Look;
        bool IsOwn = false;
    };

    std::span<SectionLook> Looks() const;

    Asset<Mesh> mesh;
    std::vector<Asset<Material>> replacements;
    mutable std::vector<SectionLook> looks;  ///< empty until they are needed
};

}  // namespace Platform
