#pragma once

#include <variant>

#include "platform/input/Key.h"

// Positions and movements are in pixels, from the bottom left of the screen.
namespace Platform {

enum class FingerPhase {
    Began,
    Held,  ///< moving or at rest
    Ended,
    Cancelled,  ///< taken away rather than lifted, which is no click
};

struct KeyEvent {
    Key Which;
    bool IsDown;
};

/// The free pointer is somewhere else.
struct MousePlaceEvent {
    Vec2 Position;
};

/// The mouse has moved, captured or not.
struct MouseMoveEvent {
    Vec2 Delta;
};

struct MouseWheelEvent {
    float Notches;  ///< positive away from the player
};

struct FingerEvent {
    int Id;
    FingerPhase Phase;
    Vec2 Position;  ///< a finger ends where it last was, whatever this says
};

/// A character that was typed, while Input::AcceptText is on.
struct TextEvent {
    char32_t Character;
};

using InputEvent = std::variant<KeyEvent, MousePlaceEvent, MouseMoveEvent, MouseWheelEvent, FingerEvent, TextEvent>;

}  // namespace Platform
