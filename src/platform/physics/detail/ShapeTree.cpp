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
    if (shape.Tree == this) {
        tree.update(shape.Leaf, volume, Room);
        return;
    }
    Remove(shape);
    shape.Tree = this;
    shape.Leaf = tree.insert(volume, &shape);
    ++arrivals;
}

void ShapeTree::Remove(Shape& shape) {
    if (!shape.Tree) return;
    shape.Tree->tree.remove(shape.Leaf);
    shape.Tree->arrivals = std::max(shape.Tree->arrivals - 1, 0);
    shape.Tree = nullptr;
    shape.Leaf = nullptr;
}

void ShapeTree::Balance() {
    if (arrivals < std::max(FewestArrivalsToRebuild, tree.m_leaves / 4)) return;
    tree.optimizeTopDown(SmallGroup);
    arrivals = 0;
}

}  // namespace Platform::Dynamics
