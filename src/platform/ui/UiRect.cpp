/*
 * Works out an object's rectangle from its parent's rectangle, its anchors, pivot, position and
 * size, and writes the result to the object's local position. Reads go through Synced, which first
 * takes in outside moves or a new parent and then places the rectangle again. Writes go through
 * Change, which syncs before it stores a value and places after it. When Place finds a different
 * rectangle, it passes the change down to the rectangles below. Templates only store their fields,
 * because their tree may still change.
 */
#include "platform/ui/UiRect.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/detail/Tree.h"

namespace Platform {
namespace {

struct Anchoring {
    Vec2 Min, Max;

    // The middle of the anchors: StretchTop, from (0, 1) to (1, 1), gets (0.5, 1).
    Vec2 Pivot() const { return (Min + Max) / 2.f; }
    bool operator==(const Anchoring&) const = default;
};

Anchoring AnchoringOf(Anchor preset) {
    switch (preset) {
        case Anchor::Stretch: return {{0, 0}, {1, 1}};
        case Anchor::StretchTop: return {{0, 1}, {1, 1}};
        case Anchor::StretchMiddle: return {{0, 0.5f}, {1, 0.5f}};
        case Anchor::StretchBottom: return {{0, 0}, {1, 0}};
        case Anchor::StretchLeft: return {{0, 0}, {0, 1}};
        case Anchor::StretchCenter: return {{0.5f, 0}, {0.5f, 1}};
        case Anchor::StretchRight: return {{1, 0}, {1, 1}};
        // The remaining presets are single points. The cast needs their numbers to match those of
        // Alignment.
        default: {
            const Vec2 point = ToFraction(static_cast<Alignment>(preset));
            return {point, point};
        }
    }
}

}  // namespace

void UiRect::Describe(Fields<UiRect>& fields) {
    fields.Add("Anchor", &UiRect::Preset, &UiRect::SetAnchor);
    fields.Add("AnchorMin", &UiRect::AnchorMin, [](UiRect& self, Vec2 min) { self.Change(self.anchorMin, min); });
    fields.Add("AnchorMax", &UiRect::AnchorMax, [](UiRect& self, Vec2 max) { self.Change(self.anchorMax, max); });
    fields.Add("Pivot", &UiRect::Pivot, &UiRect::SetPivot);
    fields.Add("Position", &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition);
    fields.Add("Size", &UiRect::SizeDelta, &UiRect::SetSizeDelta);
    fields.Add("Margin", &UiRect::margin);
    fields.Add("Fit", &UiRect::fit);
    fields.Add("Grow", &UiRect::grow);
    fields.Add("Floats", &UiRect::floats);
    fields.Add("Clips", &UiRect::clips);
    fields.Watch("size", &UiRect::Size);
    fields.Watch("onScreen", &UiRect::ScreenRect);
}

void UiRect::AfterLoad() {
    // With margins 10 and 20, pivot 0.5 and anchors 0 and 1, the size delta drops by 30 and the
    // position by 5. In a parent of 100 that leaves 70, from 10 to 80.
    for (int axis = 0; axis < 2; ++axis) {
        const float low = margin.Low[axis], high = margin.High[axis];
        // Where the anchors are together the size is not tied to the parent, so the margin only
        // moves the rectangle.
        if (anchorMin[axis] != anchorMax[axis]) sizeDelta[axis] -= low + high;
        position[axis] += low * (1 - pivot[axis]) - high * pivot[axis];
    }
    // Cleared so that folding it in again would add nothing.
    margin = {};
}

UiRect& UiRect::Of(const SceneMember& member) {
    if (const Ref<UiRect> found = member.Get<UiRect>()) return *found;
    UiRect& added = member.Object().Add<UiRect>();
    added.SetAnchor(Anchor::Stretch);
    return added;
}

template <class Value>
void UiRect::Change(Value& field, Value value) {
    if (Object().IsTemplate()) {
        // Synced must run before the store: it turns an outside move into a new position, which
        // would otherwise be lost when Place writes the local position.
        field = value;
    } else if (Synced(); field != value) {
        field = value;
        Place();
    }
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    Change(anchorMin, min);
    Change(anchorMax, max);
}

void UiRect::SetPivot(Vec2 fraction) {
    Change(pivot, fraction);
}

void UiRect::SetAnchor(Anchor preset) {
    if (preset == Anchor::Custom) return;
    const Anchoring anchoring = AnchoringOf(preset);
    SetAnchors(anchoring.Min, anchoring.Max);
    SetPivot(anchoring.Pivot());
}

Anchor UiRect::Preset() const {
    // The pivot is not compared, so a preset is still reported after SetPivot has changed it.
    for (int index = 0; index < static_cast<int>(Anchor::Custom); ++index) {
        if (AnchoringOf(Anchor(index)) == Anchoring{anchorMin, anchorMax}) return Anchor(index);
    }
    return Anchor::Custom;
}

Vec2 UiRect::AnchoredPosition() const {
    return Object().IsTemplate() ? position : Synced().position;
}

void UiRect::SetAnchoredPosition(Vec2 units) {
    Change(position, units);
}

Vec2 UiRect::SizeDelta() const {
    return Object().IsTemplate() ? sizeDelta : Synced().sizeDelta;
}

void UiRect::SetSizeDelta(Vec2 units) {
    // A layout may overrule the new size, in which case nothing else would tell it.
    if (units != sizeDelta && IsLive()) Tree::NoteResize();
    Change(sizeDelta, units);
}

Rect UiRect::LocalRect() const {
    return Synced().rect;
}

Rect UiRect::ScreenRect() const {
    const Rect local = LocalRect();
    // The box around the transformed corners, so a turned object reports more than it covers.
    const Bounds bounds = Bounds{Vec3(local.Position, 0), Vec3(local.Max(), 0)}.Transformed(Object().Matrix());
    return Rect::Between(bounds.Min, bounds.Max);
}

Vec2 UiRect::ToLocal(Vec2 pixel) const {
    return Synced().Object().ToLocalPoint(Vec3(pixel, 0));
}

bool UiRect::Contains(Vec2 pixel) const {
    const Vec3 scale = Object().WorldScale();
    // A scale of 0 cannot be inverted, so no pixel can be brought into the object's space.
    return scale.x != 0 && scale.y != 0 && LocalRect().Contains(ToLocal(pixel));
}

float UiRect::WantedLength(int axis) const {
    return Fits(axis) || sizeDelta[axis] <= 0 ? ContentLength(axis) : sizeDelta[axis];
}

float UiRect::ContentLength(int axis) const {
    float longest = 0;
    ForEach<Measurable>([&](const Measurable& content) { longest = std::max(longest, content.ContentLength(axis)); });
    return longest;
}

void UiRect::DriveLength(int axis, std::optional<float> length) {
    Change(driven[axis], length);
}

void UiRect::DriveEdge(int axis, float low) {
    Vec2 wanted = Synced().position;
    // Solves Place's sum for the position. The low edge is at anchor point + position +
    // rect.Position, so with a width of 100, pivot 0.5 and an anchor point of 0, a low of -200
    // needs -150. There must be a rectangle above.
    wanted[axis] = low - rect.Position[axis] - AnchorPoint(Above()->LocalRect())[axis];
    Change(position, wanted);
}

void UiRect::OnEnabled() {
    stale = true;
    Synced();
    Tree::NoteChange();
}

void UiRect::OnDisabled() {
    Tree::NoteChange();
}

void UiRect::OnParentChanged() {
    // Where it stood outside any canvas says nothing about where it belongs in one.
    if (!hasAnchors) written = Object().LocalPosition();
    stale = true;
    Tree::NoteChange();
}

void UiRect::OnChildrenChanged() {
    Tree::NoteChange();
}

UiRect* UiRect::Above() const {
    const Ref<SceneObject> parent = Object().Parent();
    // A rectangle with a Canvas on its object is the top of its tree and has no anchors to follow.
    return parent && !Get<Canvas>() ? parent->GetInParents<UiRect>().Get() : nullptr;
}

Vec2 UiRect::AnchorPoint(const Rect& outer) const {
    // The pivot chooses a point between the anchors: for 0 and 1 with pivot 0.25, in a parent from
    // 0 to 200, it is 50.
    return outer.Position + outer.Size * glm::mix(anchorMin, anchorMax, pivot);
}

int UiRect::ParentId() const {
    const Ref<SceneObject> parent = Object().Parent();
    return parent ? parent->Id() : 0;
}

/// Moves and new parents are noticed when asked for, since an inactive object hears of neither.
UiRect& UiRect::Synced() const {
    UiRect& self = const_cast<UiRect&>(*this);
    // An id that differs covers the first placing too, as -1 matches no parent.
    if (stale || parentId != ParentId() || Vec2(Object().LocalPosition()) != written) {
        self.TakeInMoves();
        self.Place();
    }
    return self;
}

void UiRect::TakeInMoves() {
    // Never placed, or placed as a template: there is no earlier place to compare with.
    if (parentId < 0) return;
    const Vec2 local = Object().LocalPosition();
    const bool moved = local != written;
    if (parentId == ParentId()) {
        // Under the same parent a move of the object is a move of the anchored position by as
        // much.
        if (hasAnchors) position += local - written;
        written = local;
        return;
    }

    // Asking the new parent for its rectangle may place its children, this one among them.
    parentId = -1;
    // This, like local and moved above, is read before the new parent is asked, since placing
    // overwrites rect and written.
    const Vec2 oldSize = rect.Size;
    const bool keepsSize = hasAnchors && !driven[0] && !driven[1];
    // Lengths set by the old parent's layout do not apply under the new one.
    driven = {};
    const UiRect* above = Above();
    // An object whose local position did not change keeps its anchored position and size delta as
    // they are.
    if (!moved || !above) return;
    const Rect outer = above->LocalRect();
    position = local - AnchorPoint(outer);
    // Keeps the size it had: 100 wide and stretched over a new parent of 300, it gets a delta of
    // -200. A driven length was the layout's, so it is not kept.
    if (keepsSize) sizeDelta = oldSize - outer.Size * (anchorMax - anchorMin);
}

void UiRect::Place() {
    const UiRect* above = Above();
    const Rect outer = above ? above->LocalRect() : Rect{};
    Vec2 size = outer.Size * (anchorMax - anchorMin) + sizeDelta;
    // A driven length replaces the computed one, and neither may go below 0.
    for (int axis = 0; axis < 2; ++axis) size[axis] = std::max(driven[axis].value_or(size[axis]), 0.f);

    const Vec3 local = Object().LocalPosition();
    hasAnchors = above != nullptr;
    written = hasAnchors ? AnchorPoint(outer) + position : Vec2(local);
    if (written != Vec2(local)) Object().SetLocalPosition(Vec3(written, local.z));
    stale = false;

    // The object's origin is at the pivot: a width of 100 with pivot 0.25 runs from -25 to 75.
    const Rect before = std::exchange(rect, {-size * pivot, size});
    // A tree that is still being loaded or copied may change under it unseen.
    const bool isTemplate = Object().IsTemplate();
    parentId = isTemplate ? -1 : ParentId();
    // Children are placed in this object's own space, so a move that leaves rect alone does not
    // concern them.
    if (rect == before || isTemplate) return;
    if (IsLive()) Tree::NoteResize();
    // Comes last because children ask for this rectangle again. With stale, written and parentId
    // settled, Synced returns at once instead of placing anew.
    PlaceChildren(Object());
}

void UiRect::PlaceChildren(const SceneObject& object) {
    for (const SceneObject* child : object.ChildList()) {
        if (const Ref<UiRect> area = child->Get<UiRect>()) {
            area->stale = true;
            area->Synced();
        } else {
            // Objects without a rectangle are looked through. The search stops at each rectangle,
            // whose own Place carries on if it changed.
            PlaceChildren(*child);
        }
    }
}

}  // namespace Platform
