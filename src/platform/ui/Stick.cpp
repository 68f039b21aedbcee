/*
 * Turns the drag of one pointer into the values of two virtual axes. A press claims the stick by
 * storing the pointer's id, and other pointers are ignored until Release clears it. While held,
 * OnDrag moves the knob and sets both axes. Lifting that pointer or disabling the stick puts ring
 * and knob back and sets the axes to 0.
 */
#include "platform/ui/Stick.h"

namespace Platform {

void Stick::Describe(Fields<Stick>& fields) {
    fields.Extends<UiPart>();
    fields.Add("HorizontalAxis", &Stick::HorizontalAxis);
    fields.Add("VerticalAxis", &Stick::VerticalAxis);
    fields.Add("Base", &Stick::Base);
    fields.Add("Knob", &Stick::Knob);
    fields.Add("Range", &Stick::Range);
    fields.Add("DeadZone", &Stick::DeadZone);
    fields.Add("Floating", &Stick::Floating);
    fields.Watch("value", &Stick::Value);
}

void Stick::OnEnabled() {
    UiPart::OnEnabled();
    horizontal.Register(HorizontalAxis);
    vertical.Register(VerticalAxis);
}

void Stick::OnDisabled() {
    UiPart::OnDisabled();
    // This comes before the axes are removed, and frees pointerId, so the stick is not still held
    // when enabled again.
    Release();
    horizontal.Remove();
    vertical.Remove();
}

void Stick::OnPointerDown(const Pointer& pointer) {
    if (pointerId) return;
    pointerId = pointer.Id;
    // Stored before the ring floats away, since Release returns it to this place.
    if (Base) restingPlace = Base->AnchoredPosition();
    if (Base && Floating) {
        const Vec2 shift = Base->ToLocal(pointer.Position) - Base->LocalRect().Center();
        // The shift is in the ring's own space, so its scale converts it to the parent's units: at
        // scale 2, 10 becomes 20.
        Base->SetAnchoredPosition(restingPlace + shift * Vec2(Base->Object().LocalScale()));
    }
    OnDrag(pointer);
}

void Stick::OnDrag(const Pointer& pointer) {
    if (pointerId != pointer.Id) return;
    const UiRect& ring = Base ? *Base : Area();
    // An axis without a name counts as 0 before the length is clamped, so sideways movement takes
    // nothing from the other axis.
    const Vec2 used(!HorizontalAxis.empty(), !VerticalAxis.empty());
    const Vec2 offset = ClampLength((ring.ToLocal(pointer.Position) - ring.LocalRect().Center()) * used, Range);
    if (Knob) Knob->SetAnchoredPosition(offset);

    // The rest of the range is stretched over 0..1: with Range 110 and DeadZone 0.1 it starts at
    // 11, so an offset of 60.5 gives 0.5.
    const Vec2 value = Normalized(offset) * InverseLerp(DeadZone * Range, Range, Length(offset));
    horizontal.Set(value.x);
    vertical.Set(value.y);
}

void Stick::OnPointerUp(const Pointer& pointer) {
    if (pointerId == pointer.Id) Release();
}

void Stick::Release() {
    // Without a hold, restingPlace may never have been set, so the ring must not be moved to it.
    if (!std::exchange(pointerId, std::nullopt)) return;
    if (Base) Base->SetAnchoredPosition(restingPlace);
    if (Knob) Knob->SetAnchoredPosition({});
    horizontal.Set(0);
    vertical.Set(0);
}

}  // namespace Platform
