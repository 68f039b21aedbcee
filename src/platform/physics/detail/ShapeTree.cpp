#include "platform/physics/detail/ShapeTree.h"

namespace Platform::Dynamics {
namespace {

/// m of room around a shape that has moved once, so that its next moves need no work.
constexpr float Room = 0.3f;
constexpr int FewestArrivalsToRebuild = 200;
/// Groups of up to this many leaves are joined by the library's slow and thorough method.
constexpr int SmallGroup = 4;

}  // namespace

void ShapeTree::Cover(Shape& shape, const Bounds& bounds) {
    btDbvtVolume volume = ToVolume(bounds);
    if (shape.Tree == this && TreeFor(shape.LayerInTree) == TreeFor(shape.Layer)) {
        Count(std::exchange(shape.LayerInTree, shape.Layer), -1);
        Count(shape.Layer, 1);
        trees[TreeFor(shape.Layer)].update(shape.Leaf, volume, Room);
        return;
    }
    Remove(shape);
    shape.Tree = this;
    shape.LayerInTree = shape.Layer;
    shape.Leaf = trees[TreeFor(shape.Layer)].insert(volume, &shape);
    ++arrivals[TreeFor(shape.Layer)];
    Count(shape.Layer, 1);
}

void ShapeTree::Remove(Shape& shape) {
    ShapeTree* tree = shape.Tree;
    if (!tree) return;
    const int index = tree->TreeFor(shape.LayerInTree);
    tree->trees[index].remove(shape.Leaf);
    tree->arrivals[index] = std::max(tree->arrivals[index] - 1, 0);
    tree->Count(shape.LayerInTree, -1);
    shape.Tree = nullptr;
    shape.Leaf = nullptr;
}

void ShapeTree::Count(int layer, int change) {
    shapesOfLayer[layer] += change;
    held = shapesOfLayer[layer] > 0 ? held | LayerMask::Only(layer) : held & ~LayerMask::Only(layer);
}

void ShapeTree::Balance() {
    for (int index = 0; index < LayerCount; ++index) {
        if (arrivals[index] < std::max(FewestArrivalsToRebuild, trees[index].m_leaves / 4)) continue;
        trees[index].optimizeTopDown(SmallGroup);
        arrivals[index] = 0;
    }
}

}  // namespace Platform::Dynamics
