#pragma once

#include <array>
#include <variant>

#include "platform/core/Vector.h"

namespace Game::Character {

enum class InputType {
    Pan,
    Zoom,
    Rotate,
    Move,
    Reset,
    Aim,
    Fire,
    Crouch,
    Walk,
    Sprint,
    Jump,
    Die,
    WaypointPos,
    ShootRope,
    MeleeArm,
    MeleeFoot,
    Fly,
    Action,
    InputLast,
};

enum class InputGroup {
    CameraMove,  ///< Pan to Aim, so also Move
    Character,   ///< Fire to Action
    All,
    None,
};

enum class InputPreset { ThirdPerson, RTS, RPG, Orbit, FPS, Custom };

/// One kind of command from the player, as last sampled.
struct InputSlot {
    InputType Type = InputType::Pan;
    std::variant<std::monostate, bool, Platform::Vec2> Value;
    bool Valid = false;   ///< written in this frame
    bool Enabled = true;  ///< takes writes
};

/// By InputType.
using InputSlots = std::array<InputSlot, static_cast<int>(InputType::InputLast) + 1>;

}  // namespace Game::Character
