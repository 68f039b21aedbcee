/*
 * Steers two virtual axes with one pointer at a time. A press claims the pad by its id, Follow
 * looks that pointer up and sets both axes, and its release or disabling the pad gives up the
 * claim.
 */
#include "platform/ui/DragPad.h"

#include "platform/system/Screen.h"
#include "platform/ui/Interface.h"

namespace Platform {

void DragPad::Describe(Fields<DragPad>& fields) {
    fields.Extends<UiPart>();
    fields.Add("HorizontalAxis", &DragPad::HorizontalAxis);
    fields.Add("VerticalAxis", &DragPad::VerticalAxis);
    fields.Add("Sensitivity", &DragPad::Sensitivity);
    fields.Watch("value", &DragPad::Value);
}

void DragPad::OnEnabled() {
    UiPart::OnEnabled();
    horizontal.Register(HorizontalAxis);
    vertical.Register(VerticalAxis);
}

void DragPad::OnDisabled() {
    UiPart::OnDisabled();
    pointerId.reset();
    horizontal.Remove();
    vertical.Remove();
}

void DragPad::OnPointerDown(const Pointer& pointer) {
    // Further fingers are ignored until the first lets go.
    if (!pointerId) pointerId = pointer.Id;
}

void DragPad::OnPointerUp(const Pointer& pointer) {
    if (pointerId != pointer.Id) return;
    pointerId.reset();
    // With no pointer left, this sets both axes to zero at once.
    Follow();
}

void DragPad::Follow() {
    const Pointer* pointer = pointerId ? Interface::FindPointer(*pointerId) : nullptr;
    // A press that was passed on by another handler may never be told of its end.
    if (!pointer) pointerId.reset();
    // One divisor for both directions makes equal movements count equally: 96 pixels on a screen
    // of 1920 by 1080 are 0.05 at a sensitivity of 1.
    const Vec2 value =
        pointer ? pointer->Delta * Sensitivity / float(std::max(Screen::Width(), Screen::Height())) : Vec2();
    horizontal.Set(value.x);
    vertical.Set(value.y);
}

}  // namespace Platform
