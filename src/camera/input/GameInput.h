#pragma once

#include "camera/input/InputFilter.h"
#include "camera/input/InputSlot.h"
#include "foundation/Game.h"

namespace Game::Character {

/// A mapper from named axes and buttons to the input slots.
class GameInput : public Component {
public:
    bool ResetInputArray = true;  ///< every slot is made invalid before it samples

    virtual InputPreset PresetType() const = 0;
    virtual void UpdateInput(InputSlots& inputs) = 0;

protected:
    /// A disabled slot is left as it is.
    static void SetInput(InputSlots& inputs, InputType type, decltype(InputSlot::Value) value);

    InputFilter padFilter{10, 0.6f};
};

class ThirdPersonInput final : public GameInput {
public:
    InputPreset PresetType() const override { return InputPreset::ThirdPerson; }
    void UpdateInput(InputSlots& inputs) override;
};

}  // namespace Game::Character
