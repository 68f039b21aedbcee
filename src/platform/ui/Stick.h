#pragma once

#include "platform/input/VirtualInput.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/UiPart.h"

namespace Platform {

/// A thumb stick, worked anywhere in its rectangle. It owns two axes while live, which together reach a length of 1.
class Stick final : public UiPart, public PressHandler, public DragHandler {
public:
    std::string HorizontalAxis = "Horizontal";  ///< either may be empty
    std::string VerticalAxis = "Vertical";
    Ref<UiRect> Base;       ///< the ring
    Ref<UiRect> Knob;       ///< anchored at the centre of the ring, as its child
    float Range = 110;      ///< units from the centre that count as 1
    float DeadZone = 0.1f;  ///< of the range
    bool Floating = true;   ///< the ring jumps to where the finger lands

    static void Describe(Fields<Stick>& fields);

    Vec2 Value() const { return {horizontal.Value(), vertical.Value()}; }
    bool IsHeld() const { return pointerId.has_value(); }

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Release();

    VirtualAxis horizontal, vertical;
    std::optional<int> pointerId;
    Vec2 restingPlace;  ///< the ring's anchored position
};

}  // namespace Platform
