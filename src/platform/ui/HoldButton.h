#pragma once

#include "platform/input/VirtualInput.h"
#include "platform/ui/Control.h"

namespace Platform {

/// Holds a virtual button, which it owns while live, for as long as it is pressed.
class HoldButton final : public Control {
public:
    std::string Name;  ///< of the virtual button

    static void Describe(Fields<HoldButton>& fields);

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    VirtualButton button;
};

}  // namespace Platform
