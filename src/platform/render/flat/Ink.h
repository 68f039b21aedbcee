#pragma once

#include "platform/core/Color.h"

namespace Platform {

/// One colour, or a gradient from top to bottom.
struct Ink {
    Color Top, Bottom;

    Ink(Color color) : Top(color), Bottom(color) {}
    Ink(Color top, Color bottom) : Top(top), Bottom(bottom) {}

    bool IsVisible() const { return Top.A > 0 || Bottom.A > 0; }
};

}  // namespace Platform
