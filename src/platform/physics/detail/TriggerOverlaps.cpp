#include "platform/physics/detail/TriggerOverlaps.h"

namespace Platform::Dynamics {

void TriggerOverlaps::Find() {
    found.clear();
    for (Shape* shape : space.MovedShapes) FindFor(*shape);
    std::ranges::sort(found, {}, &ShapePair::Key);

    // Both lists are in order of key, and are walked side by side.
    std::swap(overlaps, earlier);
    overlaps.clear();
    auto next = found.begin();
    for (const auto& [pair, news] : earlier) {
        if (news == Hook::TriggerExit || !pair.Lasts()) continue;
        while (next != found.end() && next->Key() < pair.Key()) overlaps.push_back({*next++, Hook::TriggerEnter});
        const bool foundAgain = next != found.end() && next->Key() == pair.Key();
        if (foundAgain) ++next;
        const bool lookedAt = space.MovedShapes.Has(pair[0]) || space.MovedShapes.Has(pair[1]);
        overlaps.push_back({pair, foundAgain || !lookedAt ? Hook::TriggerStay : Hook::TriggerExit});
    }
    while (next != found.end()) overlaps.push_back({*next++, Hook::TriggerEnter});
    space.MovedShapes.Clear();
}

void TriggerOverlaps::FindFor(Shape& shape) {
    if (!shape.Tree) return;
    const auto consider = [&](Shape& other) {
        const bool hadItsTurn = space.MovedShapes.Has(other) && other.PlaceInMoved <= shape.PlaceInMoved;
        if (!hadItsTurn && Meet(shape, other)) found.emplace_back(shape, other);
    };
    space.Sensors.VisitWithin(shape.Extent, consider);
    if (!shape.IsTrigger) return;
    space.Fixed.VisitWithin(shape.Extent, consider);
    space.Moving.VisitWithin(shape.Extent, consider);
}

bool TriggerOverlaps::Meet(const Shape& shape, const Shape& other) const {
    if (!space.Settings().Meet(shape.Layer, other.Layer) || (shape.Holder && shape.Holder == other.Holder))
        return false;
    return shape.Surface ? shape.Overlaps(other.Solid, other.Extent) : other.Overlaps(shape.Solid, shape.Extent);
}

void TriggerOverlaps::Report() {
    for (const Overlap& overlap : overlaps) {
        for (const int side : {0, 1}) Tell(overlap, side);
    }
}

void TriggerOverlaps::Tell(const Overlap& overlap, int side) {
    const auto& [pair, news] = overlap;
    // A pickup that puts itself away has still been reached, so news of an entry outlives the other side.
    if (!pair.Lasts(side) || (news != Hook::TriggerEnter && !pair.Lasts(1 - side))) return;
    const Shape& own = pair[side];
    Collider& other = *pair[1 - side].Owner;
    SceneObject& object = own.Owner->Object();
    if (object.Hears(news)) object.SendTrigger(news, other);

    if (own.IsTrigger || !own.Holder || !pair.Lasts(side)) return;
    SceneObject& holder = own.Holder->Owner->Object();
    if (&holder != &object && holder.Hears(news)) holder.SendTrigger(news, other);
}

}  // namespace Platform::Dynamics
