#pragma once

#include "platform/input/VirtualInput.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/UiPart.h"

namespace Platform {

/// An area for looking and panning. It owns two axes while live, which give how far its finger has moved in this frame,
/// as a fraction of the screen's longer side, times the sensitivity.
class DragPad final : public UiPart, public PressHandler {
public:
    std::string HorizontalAxis = "Horizontal_R";  ///< either may be empty
    std::string VerticalAxis = "Vertical_R";
    Vec2 Sensitivity{1, 1};

    static void Describe(Fields<DragPad>& fields);

    Vec2 Value() const { return {horizontal.Value(), vertical.Value()}; }
    bool IsHeld() const { return pointerId.has_value(); }

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

    /// The interface calls this in each frame, after the pointer events.
    void Follow();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    VirtualAxis horizontal, vertical;
    std::optional<int> pointerId;
};

}  // namespace Platform
