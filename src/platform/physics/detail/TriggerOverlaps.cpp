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
    const LayerMask met = space.Settings().MetBy(shape.Layer);
    space.Sensors.VisitWithin(shape.Extent, met, consider);
    if (!shape.IsTrigger) return;
    space.Fixed.VisitWithin(shape.Extent, met, consider);
    space.Moving.VisitWithin(shape.Extent, met, consider);
}

bool TriggerOverlaps::Meet(const Shape& shape, const Shape& other) const {
    if (!space.Settings().Meet(shape.Layer, other.Layer) || (shape.Holder && shape.Holder == other.Holder))
        return false;
    return shape.Surface ? shape.Overlaps(other.Solid, other.Extent) : other.Overlaps(shape.Solid, shape.Extent);
}

void TriggerOverlaps::Report() {
    for (const Overlap& overlap : overlaps) {
        // Nothing is destroyed before the frame ends, so both colliders are looked up once for both sides, though most
        // pairs are of things that lie still and that nobody listens to. One that a hook switches off shows in its
        // shape's serial.
        const std::array colliders{overlap.Shapes.Owner(0), overlap.Shapes.Owner(1)};
        for (const int side : {0, 1}) Tell(overlap, colliders, side);
    }
}

void TriggerOverlaps::Tell(const Overlap& overlap, const std::array<Collider*, 2>& colliders, int side) {
    const auto& [pair, news] = overlap;
    const auto lasts = [&](int which) { return colliders[which] && pair.InSameSpell(which); };
    // A pickup that puts itself away has still been reached, so news of an entry outlives the other side.
    if (!lasts(side) || (news != Hook::TriggerEnter && !lasts(1 - side))) return;
    const Shape& own = pair[side];
    Collider& other = colliders[1 - side] ? *colliders[1 - side] : *pair[1 - side].Owner;
    SceneObject& object = colliders[side]->Object();
    if (object.Hears(news)) object.SendTrigger(news, other);

    if (own.IsTrigger || !own.Holder || !lasts(side)) return;
    SceneObject& holder = own.Holder->Owner->Object();
    if (&holder != &object && holder.Hears(news)) holder.SendTrigger(news, other);
}

}  // namespace Platform::Dynamics
