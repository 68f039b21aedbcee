/*
 * Runs a button's calls on a click. Click itself asks nothing; only OnPointerClick checks IsUsable
 * and plays the sound.
 */
#include "platform/ui/Button.h"

namespace Platform {

void Button::Describe(Fields<Button>& fields) {
    fields.Extends<Control>();
    fields.Add("OnClick", &Button::OnClick);
    fields.Method("Click", &Button::Click);
}

void Button::Click() {
    OnClick();
    Clicked();
}

void Button::OnPointerClick(const Pointer&) {
    if (!IsUsable()) return;
    PlayClickSound();
    Click();
}

}  // namespace Platform
