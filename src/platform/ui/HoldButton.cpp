/*
 * Ties a virtual button to the press count of Control; it is registered under Name on enabling and
 * removed on disabling.
 */
#include "platform/ui/HoldButton.h"

namespace Platform {

void HoldButton::Describe(Fields<HoldButton>& fields) {
    fields.Extends<Control>();
    fields.Add("Name", &HoldButton::Name);
}

void HoldButton::OnEnabled() {
    Control::OnEnabled();
    button.Register(Name);
}

void HoldButton::OnDisabled() {
    Control::OnDisabled();
    button.Remove();
}

void HoldButton::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    // The base has counted by now, and leaves out presses on an unusable control, which thus hold
    // nothing.
    button.Set(IsPressed());
}

void HoldButton::OnPointerUp(const Pointer& pointer) {
    Control::OnPointerUp(pointer);
    // Lifting one of two fingers keeps the button held.
    button.Set(IsPressed());
}

}  // namespace Platform
