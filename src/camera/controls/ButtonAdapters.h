/*
 * Connects interface buttons with virtual input in both directions. Pointer presses and releases
 * run configurable calls, which can write to a virtual axis through SetAxis, while a virtual
 * button going down can in turn click an interface button.
 */
#pragma once

#include "camera/controls/Controls.h"
#include "foundation/Game.h"
#include "platform/ui/Button.h"

namespace Game::Character {

/// Owns an axis while live, for buttons to write through their calls.
class ControlButtonManager final : public Component {
public:
    // Read when the component is enabled, so a new name counts from the next time that happens.
    std::string AxisName = "Vertical";

    static void Describe(Fields<ControlButtonManager>& fields) {
        fields.Add("AxisName", &ControlButtonManager::AxisName);
        fields.Watch("value", [](ControlButtonManager& self) { return self.axis.Value(); });
        fields.Method("SetAxis", &ControlButtonManager::SetAxis);
    }

    // The value isn't reset here: if a press sets 1, the release has to set 0.
    void SetAxis(float value) { axis.Set(value); }

private:
    void OnEnabled() override { axis.Register(AxisName); }
    // Undoes the registration, so the axis is there only while the component is enabled.
    void OnDisabled() override { axis.Remove(); }

    VirtualAxis axis;
};

class ButtonOnDown final : public Component, public PressHandler {
public:
    Calls OnDownEvents;

    static void Describe(Fields<ButtonOnDown>& fields) { fields.Add("OnDownEvents", &ButtonOnDown::OnDownEvents); }

    void OnPointerDown(const Pointer&) override { OnDownEvents(); }
};

class ButtonOnUp final : public Component, public PressHandler {
public:
    Calls OnUpEvents;

    static void Describe(Fields<ButtonOnUp>& fields) { fields.Add("OnUpEvents", &ButtonOnUp::OnUpEvents); }

    void OnPointerUp(const Pointer&) override { OnUpEvents(); }
};

/// Clicks the button on its object when a virtual button goes down.
class InputButton final : public Component {
public:
    std::string InputButtonName;

    static void Describe(Fields<InputButton>& fields) { fields.Add("InputButtonName", &InputButton::InputButtonName); }

private:
    void OnFrame() override {
        // Looks for the button only when a press arrives, on the same object.
        if (Controls::GetButtonDown(InputButtonName)) Require<Button>().Click();
    }
};

}  // namespace Game::Character
