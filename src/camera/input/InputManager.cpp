/*
 * Keeps the table of input slots current and has the mapper of the wanted preset fill it. An
 * update first makes the slots invalid if the mapper asks for it, then matches the mapper to the
 * preset, then lets it write; GetInput answers from the result until the next update. While no
 * mapper has been found, updates leave the slots alone.
 */
#include "camera/input/InputManager.h"

#include "camera/input/GameInput.h"
#include "camera/utils/CameraInstance.h"

namespace Game::Character {

namespace {

// The ranges rest on the order of InputType: Move (3) lies within Pan to Aim (0 to 5), and Fire
// (6) begins the next group. None matches no slot, and InputLast is reached through All alone.
bool IsInGroup(InputType type, InputGroup group) {
    switch (group) {
        case InputGroup::CameraMove: return type <= InputType::Aim;
        case InputGroup::Character: return type >= InputType::Fire && type <= InputType::Action;
        default: return group == InputGroup::All;
    }
}

}  // namespace

InputManager::InputManager() {
    for (size_t i = 0; i < inputs.size(); ++i) inputs[i].Type = static_cast<InputType>(i);
}

void InputManager::Describe(Fields<InputManager>& fields) {
    fields.Add("InputPreset", &InputManager::InputPreset);
    fields.Watch("move", [](InputManager& self) { return self.GetInput(InputType::Move, Vec2()); });
    fields.Watch("held", [](InputManager& self) {
        std::vector<InputType> held;
        for (const InputSlot& slot : self.inputs) {
            // A slot that holds a Vec2 or nothing compares unequal to a bool, so axes do not show
            // up here.
            if (slot.Valid && slot.Value == decltype(slot.Value)(true)) held.push_back(slot.Type);
        }
        return held;
    });
}

Ref<InputManager> InputManager::Instance() {
    return IfAny() ? IfAny() : CameraInstance::CreateInstance<InputManager>("CameraInput");
}

void InputManager::OnCreated() {
    ReplaceInstance();
    SetInputPreset(InputPreset);
}

void InputManager::SetInputPreset(Character::InputPreset preset) {
    for (const Ref<GameInput>& mapper : GetAll<GameInput>()) {
        if (mapper->PresetType() != preset) continue;
        currInput = mapper;
        InputPreset = preset;
        return;
    }
}

void InputManager::ResetInputArray() {
    for (InputSlot& slot : inputs) slot.Valid = false;
}

void InputManager::EnableInputGroup(InputGroup inputGroup, bool status) {
    for (InputSlot& slot : inputs) {
        if (IsInGroup(slot.Type, inputGroup)) slot.Enabled = status;
    }
}

void InputManager::GameUpdate() {
    if (!currInput) return;
    if (currInput->ResetInputArray) ResetInputArray();
    // The public field can be changed without SetInputPreset. If no mapper serves the new value,
    // the present one goes on and the search is repeated in each update.
    if (currInput->PresetType() != InputPreset) SetInputPreset(InputPreset);
    currInput->UpdateInput(inputs);
}

void InputManager::RaiseWrongType(InputType type) {
    throw Error("the input {} holds a value of another type", EnumName(type));
}

}  // namespace Game::Character
