/*
 * Turns pointer events into a count of presses and two tweens, from which the pressed and hovered
 * looks are read. Usability is worked out at each call and not stored.
 */
#include "platform/ui/Control.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace Platform {
namespace {

// Real seconds. A press shows at once, and lingers so that even the shortest is seen.
constexpr float PressTime = 0.04f;
constexpr float ReleaseTime = 0.14f;
constexpr float HoverTime = 0.1f;

}  // namespace

void Control::Describe(Fields<Control>& fields) {
    fields.Extends<UiPart>();
    fields.Add("Interactable", &Control::Interactable);
    fields.Add("Feedback", &Control::Feedback);
    fields.Add("PressedScale", &Control::PressedScale);
    fields.Add("Silent", &Control::Silent);
    fields.Watch("usable", &Control::IsUsable);
    fields.Watch("pressed", &Control::IsPressed);
}

bool Control::IsUsable() const {
    return IsLive() && Interactable && CanvasGroup::AllowsUse(Object());
}

void Control::OnPointerDown(const Pointer&) {
    // An unusable control counts no press. With two fingers the count goes from 0 to 1 to 2, and
    // only the first starts the look.
    if (IsUsable() && presses++ == 0) pressedLook.Go(1, PressTime);
}

void Control::OnPointerUp(const Pointer&) {
    // Does not ask IsUsable, so that a control switched off during a press still comes up. Ends of
    // presses that were never counted, or that OnDisabled cleared, are skipped.
    if (presses > 0 && --presses == 0) pressedLook.Go(0, ReleaseTime);
}

void Control::OnPointerEnter(const Pointer& pointer) {
    if (pointer.Id == Pointer::MouseId) hoveredLook.Go(1, HoverTime);
}

void Control::OnPointerExit(const Pointer& pointer) {
    if (pointer.Id == Pointer::MouseId) hoveredLook.Go(0, HoverTime);
}

void Control::OnDisabled() {
    UiPart::OnDisabled();
    // Without this, a control disabled during a press could come back still pressed.
    presses = 0;
    pressedLook = hoveredLook = Tween(0);
}

void Control::PlayClickSound() const {
    if (const Ref<Canvas> canvas = GetInParents<Canvas>(); canvas && !Silent) canvas->ClickSound();
}

}  // namespace Platform
