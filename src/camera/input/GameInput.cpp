/*
 * Copies the state of the controls into the input slots, one slot for each InputType. Look and
 * buttons go in as they are read, while movement first passes through padFilter.
 */
#include "camera/input/GameInput.h"

#include "camera/controls/Controls.h"

namespace Game::Character {

namespace {

// The names are those that Controls is asked for, and some differ from the type, such as Jab for
// MeleeArm. Another plain button needs only a row here.
constexpr std::pair<InputType, std::string_view> Buttons[] = {
    {InputType::Reset, "Reset"},         {InputType::Aim, "Aim"},      {InputType::Fire, "Fire"},
    {InputType::Crouch, "Crouch"},       {InputType::Walk, "Walk"},    {InputType::Jump, "Jump"},
    {InputType::Sprint, "Sprint"},       {InputType::MeleeArm, "Jab"}, {InputType::MeleeFoot, "Cross"},
    {InputType::ShootRope, "ShootRope"}, {InputType::Fly, "Fly"},      {InputType::Action, "Action"},
};

}  // namespace

void GameInput::SetInput(InputSlots& inputs, InputType type, decltype(InputSlot::Value) value) {
    InputSlot& slot = inputs[static_cast<size_t>(type)];
    // A disabled slot keeps its old Value and Valid.
    if (!slot.Enabled) return;
    slot.Value = value;
    slot.Valid = true;
}

void ThirdPersonInput::UpdateInput(InputSlots& inputs) {
    SetInput(inputs, InputType::Rotate, Controls::GetLook());
    // The filter takes a sample on every call, even while the Move slot is disabled.
    padFilter.AddSample({Controls::GetAxis("Horizontal"), Controls::GetAxis("Vertical")});
    SetInput(inputs, InputType::Move, padFilter.GetValue());
    for (const auto& [type, name] : Buttons) SetInput(inputs, type, Controls::GetButton(name));
}

}  // namespace Game::Character
