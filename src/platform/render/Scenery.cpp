/*
 * Draws a model through a grid that is built on the first Submit and dropped when the object moves
 * or is disabled. These events and enabling also raise a revision shared by all scenery, so a
 * change is noticed by comparing numbers.
 */
#include "platform/render/Scenery.h"

#include "platform/render/detail/SceneryGrid.h"

namespace Platform {

Scenery::Scenery() = default;
Scenery::~Scenery() = default;

void Scenery::Describe(Fields<Scenery>& fields) {
    fields.Add("Model", &Scenery::Source);
    fields.Add("CellSize", &Scenery::CellSize);
}

void Scenery::AfterLoad() {
    if (CellSize < 1) throw Error("CellSize must be at least 1");
    // A missing picture is an error now, and not in the middle of a frame.
    if (Source && !Source->Meshes.empty()) Content::Load<ModelMaterials>(Source->Meshes.front()->ModelName);
    OnMoved();
}

void Scenery::Submit(DrawList& list) {
    if (!Source) return;
    if (!grid) grid = std::make_unique<SceneryGrid>(Source, Object().Matrix(), CellSize);
    grid->Submit(list);
}

void Scenery::OnEnabled() {
    Drawable::OnEnabled();
    ++revision;
}

void Scenery::OnDisabled() {
    Drawable::OnDisabled();
    // Disabling frees the grid too; the next Submit builds it anew.
    OnMoved();
}

void Scenery::OnMoved() {
    grid.reset();
    ++revision;
}

}  // namespace Platform
