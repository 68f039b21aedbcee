#include "platform/physics/detail/Contacts.h"

namespace Platform::Dynamics {
namespace {

/// m within which shapes begin to touch, and beyond which they stop.
constexpr float Meeting = 0.005f;
constexpr float Parting = 0.02f;

bool IsFelt(const TouchPoint& point, bool wasTouching) {
    return point.Impulse > 0 || point.Gap < (wasTouching ? Parting : Meeting);
}

bool IsAsleep(const ShapePair& pair) {
    const Body *first = pair[0].Holder, *second = pair[1].Holder;
    return (IsDynamic(first) || IsDynamic(second)) && !(first && first->IsAwake()) && !(second && second->IsAwake());
}

/// N·s. The step in which two shapes meet only slows them enough to close their gap, and the next one stops them. This
/// is the part that is still to come, without which the force of a blow would depend on when in the step it fell.
float ImpulseToCome(const Touch& touch, const TouchPoint& point) {
    if (touch.WasTouching || point.Impulse <= 0 || point.Gap <= 0) return 0;
    const auto inverseMass = [](const Shape& shape) { return IsDynamic(shape.Holder) ? 1 / shape.Holder->Mass : 0; };
    const float closing = std::max(Dot(touch.RelativeVelocity, point.Normal), 0.f);
    return std::min(point.Gap / Time::StepLength, closing) /
           (inverseMass(touch.Shapes[0]) + inverseMass(touch.Shapes[1]));
}

}  // namespace

void Contacts::Conclude() {
    const auto keyOf = [](const Touch& touch) { return touch.Shapes.Key(); };
    ended.clear();
    for (Touch& touch : touches) {
        const auto isFelt = [&](const TouchPoint& point) { return IsFelt(point, touch.WasTouching); };
        touch.IsTouching = std::ranges::any_of(PointsOf(touch), isFelt);
        if (touch.WasTouching && !touch.IsTouching) ended.push_back({touch.Shapes});
    }

    const size_t found = touches.size();
    for (const Touch& old : earlier) {
        if (!old.IsTouching || !old.Shapes.Lasts()) continue;
        if (std::ranges::binary_search(std::span(touches).first(found), keyOf(old), {}, keyOf)) continue;
        // Sleepers go on touching, without points and without a word.
        (IsAsleep(old.Shapes) ? touches : ended).push_back({.Shapes = old.Shapes, .IsTouching = true});
    }
    if (touches.size() > found) std::ranges::sort(touches, {}, keyOf);
}

void Contacts::Report() {
    for (const Touch& touch : ended) {
        for (const int side : {0, 1}) Tell(touch, Hook::ContactExit, side);
    }
    for (const Touch& touch : touches) {
        if (!touch.IsTouching || touch.PointCount == 0) continue;
        for (const int side : {0, 1}) Tell(touch, touch.WasTouching ? Hook::ContactStay : Hook::ContactEnter, side);
    }
}

void Contacts::Tell(const Touch& touch, Hook hook, int side) {
    // A bullet that puts itself away has still hit, so news of a new contact outlives the other side.
    if (!touch.Shapes.Lasts(side) || (hook != Hook::ContactEnter && !touch.Shapes.Lasts(1 - side))) return;
    const Shape& own = touch.Shapes[side];
    SceneObject& receiver = own.Holder ? own.Holder->Owner->Object() : own.Owner->Object();
    if (!receiver.Hears(hook)) return;

    const float sense = side == 0 ? 1 : -1;
    Contact contact{own.Owner, touch.Shapes[1 - side].Owner};
    contact.RelativeVelocity = touch.RelativeVelocity * sense;
    told.clear();
    float hardest = -Infinity, toCome = 0;
    for (const TouchPoint& point : PointsOf(touch)) {
        if (!IsFelt(point, touch.WasTouching)) continue;
        told.push_back({point.OnSecond, point.Normal * sense});
        contact.Impulse += told.back().Normal * point.Impulse;
        if (point.Impulse <= hardest) continue;
        hardest = point.Impulse;
        toCome = ImpulseToCome(touch, point);
        std::swap(told.front(), told.back());
        contact.Point = told.front().Position;
        contact.Normal = told.front().Normal;
    }
    contact.Impulse += contact.Normal * toCome;
    contact.Points = told;
    receiver.SendContact(hook, contact);
}

}  // namespace Platform::Dynamics
