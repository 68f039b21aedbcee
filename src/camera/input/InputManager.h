#pragma once

#include "camera/input/InputSlot.h"
#include "foundation/Single.h"

namespace Game::Character {

class GameInput;

/// The player's commands, sampled once a frame by the mapper on its object.
class InputManager final : public Component, public Single<InputManager, IfMissing::None> {
public:
    Character::InputPreset InputPreset = Character::InputPreset::ThirdPerson;  ///< the mapper wanted

    InputManager();
    static void Describe(Fields<InputManager>& fields);

    /// Made in the camera's rig if there is none.
    static Ref<InputManager> Instance();

    const InputSlot& GetInput(InputType type) const { return inputs.at(static_cast<size_t>(type)); }

    /// A bool for a button, a Vec2 for a pair of axes; the default if the slot was not written in this frame.
    template <class T>
    T GetInput(InputType type, T defaultValue) const {
        const InputSlot& slot = GetInput(type);
        if (!slot.Valid) return defaultValue;
        if (const T* value = std::get_if<T>(&slot.Value)) return *value;
        RaiseWrongType(type);
    }

    const InputSlots& GetInputArray() const { return inputs; }
    void ResetInputArray();
    void EnableInputGroup(InputGroup inputGroup, bool status);

    /// Does nothing when no mapper serves it.
    void SetInputPreset(Character::InputPreset preset);
    Ref<GameInput> GetInputPresetCurrent() const { return currInput; }

    /// The camera manager calls this in each frame.
    void GameUpdate();

private:
    void OnCreated() override;
    [[noreturn]] static void RaiseWrongType(InputType type);

    InputSlots inputs;
    Ref<GameInput> currInput;
};

}  // namespace Game::Character
