/*
 * Holds an on/off state that a click flips, and activates one of two objects to match it. Clicks
 * and outside writes both go through SetOn, which ignores an unchanged state.
 */
#include "platform/ui/Toggle.h"

namespace Platform {

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Extends<Control>();
    fields.Add("On", &Toggle::IsOn, [](Toggle& toggle, bool value) {
        // Being loaded or copied is no change.
        toggle.Object().IsTemplate() ? void(toggle.on = value) : toggle.SetOn(value);
    });
    fields.Add("ShownOn", &Toggle::ShownOn);
    fields.Add("ShownOff", &Toggle::ShownOff);
    fields.Add("OnChange", &Toggle::OnChange);
    fields.Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool value) {
    if (on == value) return;
    on = value;
    // The objects are switched before the calls below, so listeners find them up to date.
    Show();
    OnChange(value);
    Changed(value);
}

void Toggle::OnPointerClick(const Pointer&) {
    if (!IsUsable()) return;
    PlayClickSound();
    SetOn(!on);
}

void Toggle::OnEnabled() {
    Control::OnEnabled();
    // A state stored in a template has not been shown yet.
    Show();
}

void Toggle::Show() const {
    if (ShownOn) ShownOn->SetActive(on);
    if (ShownOff) ShownOff->SetActive(!on);
}

}  // namespace Platform
