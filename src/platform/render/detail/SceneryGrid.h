#pragma once

#include <deque>

#include "platform/render/detail/SceneryBatch.h"

namespace Platform {

/// A model's nodes, sorted into square cells of batches.
class SceneryGrid {
public:
    SceneryGrid(Asset<Model> model, const Mat4& toWorld, float cellSize);

    void Submit(DrawList& list);

private:
    struct Cell {
        Bounds Extent;  ///< of what is in it, which may reach far beyond it
        Bounds Square;  ///< the cell itself, as high as what is in it
        std::vector<SceneryBatch> Batches;
    };

    static void AddNode(Cell& cell, const Model::Node& node, const Mesh& mesh, const Mat4& toWorld,
                        std::span<const Asset<Material>> looks);

    Asset<Model> model;
    std::deque<Cell> cells;
    size_t nextToTidy = 0;
};

}  // namespace Platform
