/*
 * Sorts a model's nodes by where they stand on the ground into cells, and within a cell into
 * batches that share material, detail range and shadow role. Submit then tests a whole cell
 * against the view before it looks at the batches in it, and gives one cell a call the chance to
 * let go of unseen meshes.
 */
#include "platform/render/detail/SceneryGrid.h"

#include "platform/render/ModelObjects.h"

namespace Platform {

SceneryGrid::SceneryGrid(Asset<Model> source, const Mat4& toWorld, float cellSize) : model(std::move(source)) {
    std::vector<std::vector<Asset<Material>>> looks;
    for (const std::shared_ptr<Mesh>& mesh : model->Meshes) {
        looks.emplace_back();
        for (const Mesh::Section& section : mesh->Sections) looks.back().push_back(ModelMaterials::Of(*mesh, section));
    }

    std::map<std::pair<int, int>, size_t> cellAt;
    std::vector<Mat4> matrices;
    // A node's matrix builds on its parent's, so parents have to stand before their children.
    // Nodes without a mesh get a matrix too, which keeps the indices in step.
    for (const Model::Node& node : model->Nodes) {
        matrices.push_back((node.Parent < 0 ? toWorld : matrices[node.Parent]) * ToMatrix(node.Local, node.Scale));
        if (node.Mesh < 0) continue;
        // Floored before it is truncated, so that cells are equally wide on both sides of zero:
        // with cells of 50, x = -10 gives cell -1, not 0.
        const Vec3 place = glm::floor(Vec3(matrices.back()[3]) / cellSize);
        const auto [entry, isNew] = cellAt.try_emplace({TruncateToInt(place.x), TruncateToInt(place.z)}, cells.size());
        Cell& cell = isNew ? cells.emplace_back() : cells[entry->second];
        AddNode(cell, node, *model->Meshes[node.Mesh], matrices.back(), looks[node.Mesh]);
        cell.Square = {WithY(place * cellSize, cell.Extent.Min.y), WithY((place + 1.f) * cellSize, cell.Extent.Max.y)};
    }
}

void SceneryGrid::AddNode(Cell& cell, const Model::Node& node, const Mesh& mesh, const Mat4& toWorld,
                          std::span<const Asset<Material>> looks) {
    const Bounds extent = mesh.Extent.Transformed(toWorld);
    cell.Extent.Include(extent);
    for (size_t i = 0; i < mesh.Sections.size(); ++i) {
        const SceneryBatch::Kind kind{looks[i], DetailRangeOf(node), ShadowRoleOf(node)};
        const auto found = std::ranges::find(cell.Batches, kind, &SceneryBatch::Holds);
        SceneryBatch& batch = found != cell.Batches.end() ? *found : cell.Batches.emplace_back(kind);
        batch.Add({&mesh, &mesh.Sections[i], toWorld}, extent);
    }
}

void SceneryGrid::Submit(DrawList& list) {
    for (Cell& cell : cells) {
        if (!list.Sees(cell.Extent)) continue;
        // Measured to the square and not to the extent, so that one long piece reaching out of the
        // cell doesn't make all of it count as near.
        const float distance = list.DistanceTo(cell.Square);
        for (SceneryBatch& batch : cell.Batches) {
            if (list.Wants(batch.Holds().Shadows, batch.Holds().Range, distance)) batch.Submit(list);
        }
    }
    if (cells.empty()) return;
    for (SceneryBatch& batch : cells[nextToTidy++ % cells.size()].Batches) batch.ReleaseIfUnseen(list.Seen().Serial);
}

}  // namespace Platform
