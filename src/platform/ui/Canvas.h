#pragma once

#include "platform/content/Calls.h"
#include "platform/ui/UiPart.h"

namespace Platform {

/// The top of an interface, which covers the screen. Under it, a world position is a pixel from the bottom left.
class Canvas final : public UiPart {
public:
    /// Always fits on the screen: one of another shape has more units in one direction.
    static constexpr Vec2 ReferenceSize{1920, 1080};

    Calls ClickSound;  ///< made when a person works a button or a toggle under it

    static void Describe(Fields<Canvas>& fields);

    /// Pixels per unit.
    static float Scale();

    /// Higher ones are in front.
    int Order() const { return order; }
    void SetOrder(int value);

    void FitScreen();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    int order = 0;
};

}  // namespace Platform
