/*
 * Submits a mesh section by section, each with the material that applies to it. Looks() works out
 * those materials when they are first needed, and the setters clear its list so that the next use
 * fills it again. Submit rules the mesh out by role, range and view before it asks for the shape
 * on the GPU.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/Camera.h"
#include "platform/render/detail/GpuMesh.h"

namespace Platform {

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Add("Mesh", &MeshRenderer::SharedMesh, &MeshRenderer::SetMesh);
    fields.Add("Materials", &MeshRenderer::Materials, &MeshRenderer::SetMaterials);
    fields.Add("Tint", &MeshRenderer::Tint);
    fields.Add("TintOnly", &MeshRenderer::TintOnly);
    fields.Add("Shadows", &MeshRenderer::Shadows);
    fields.Add("ShowFrom", &MeshRenderer::ShowFrom);
    fields.Add("ShowTo", &MeshRenderer::ShowTo);
}

void MeshRenderer::AfterLoad() {
    // A missing picture is an error now, and not in the middle of a frame.
    Looks();
}

void MeshRenderer::SetMesh(Asset<Mesh> newMesh) {
    // Setting the same mesh again keeps the shape and the materials made by OwnMaterial.
    if (newMesh == mesh) return;
    shape.reset();
    looks.clear();
    mesh = std::move(newMesh);
}

void MeshRenderer::SetMaterials(std::vector<Asset<Material>> materials) {
    replacements = std::move(materials);
    // This also drops the copies that OwnMaterial made, so references to them must not be kept
    // across this call.
    looks.clear();
}

std::span<MeshRenderer::SectionLook> MeshRenderer::Looks() const {
    // Goes on from where the list ends, so a full one costs nothing more. For three sections and
    // the replacements {A, none}, it gives A and then the model's own twice.
    for (size_t i = looks.size(); mesh && i < mesh->Sections.size(); ++i) {
        const bool isReplaced = i < replacements.size() && replacements[i];
        looks.push_back({isReplaced ? replacements[i] : ModelMaterials::Of(*mesh, mesh->Sections[i])});
    }
    return looks;
}

Asset<Material> MeshRenderer::SharedMaterial(int section) const {
    // Looks() has to run first, since it fills the list that is indexed after it.
    return section >= 0 && section < std::ssize(Looks()) ? looks[section].Look : nullptr;
}

Material& MeshRenderer::OwnMaterial(int section) {
    // The section must exist. This call also fills the list for the line below.
    const Material& shared = *SharedMaterial(section);
    SectionLook& own = looks[section];
    // The copy replaces only the entry here, so Materials() still gives the shared one.
    if (!own.IsOwn) own = {Asset<Material>(std::make_shared<Material>(shared)), true};
    return *own.Look;
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->Extent.Transformed(Object().Matrix()) : Bounds::Around(Position(), Zero);
}

bool MeshRenderer::IsVisible() const {
    const Ref<Camera> camera = Camera::Main();
    return IsLive() && camera && camera->VisibleLayers.Contains(Object().Layer()) && camera->Sees(WorldBounds());
}

void MeshRenderer::Submit(DrawList& list) {
    // The range is measured to the object's position, while the sorting distance below goes to the
    // middle of its bounds.
    if (!mesh || !list.Wants(Shadows, {ShowFrom, ShowTo}, Distance(Position(), list.Eye().Position))) return;
    const Mat4 toWorld = Object().Matrix();
    const Bounds bounds = mesh->Extent.Transformed(toWorld);
    if (!list.Sees(bounds)) return;
    if (!shape || !*shape) shape = GpuMesh::Shared(*mesh);
    SubmitSections(list, {.ToWorld = toWorld, .Distance = Distance(bounds.Center(), list.Eye().Position)});
}

void MeshRenderer::SubmitSections(DrawList& list, MeshDraw draw) const {
    draw.Shape = shape.get();
    // Moves in step with Looks(), which has one entry for each section.
    const Mesh::Section* section = mesh->Sections.data();
    for (const SectionLook& look : Looks()) {
        draw.FirstIndex = section->FirstIndex;
        draw.IndexCount = section++->IndexCount;
        draw.Look = look.Look.Get();
        // White leaves the other sections' colours as they are.
        draw.Tint = TintOnly.empty() || TintOnly == draw.Look->Name ? Tint : White;
        list.Add(draw);
    }
}

}  // namespace Platform
