#pragma once

#include "platform/content/Calls.h"
#include "platform/scene/Event.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UiPart.h"

namespace Platform {

/// The base of what a person presses. It and everything under it is drawn lighter under the mouse, darker and smaller
/// while pressed, and faint while it cannot be used.
class Control : public UiPart, public PressHandler {
public:
    bool Interactable = true;
    bool Feedback = true;        ///< off for an invisible area that holds other things
    float PressedScale = 0.95f;  ///< only drawn so: the object keeps its scale
    bool Silent = false;         ///< leaves out the canvas's click sound

    static void Describe(Fields<Control>& fields);

    /// Live and interactable, as is every group above it.
    bool IsUsable() const;
    bool IsPressed() const { return presses > 0; }

    // Each 0..1, following the state within a moment.
    float PressedLook() const { return pressedLook.Value(); }
    float HoveredLook() const { return hoveredLook.Value(); }

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerEnter(const Pointer& pointer) override;
    void OnPointerExit(const Pointer& pointer) override;

protected:
    void OnDisabled() override;
    void PlayClickSound() const;

private:
    int presses = 0;
    Tween pressedLook{0};
    Tween hoveredLook{0};
};

}  // namespace Platform
