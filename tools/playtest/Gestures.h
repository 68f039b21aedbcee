#pragma once

#include "platform/input/Key.h"
#include "playtest/Playthrough.h"

// What a hand does, through the real input path. Each lets the game run until it has seen the end of it.
namespace Playtest {

void PressKey(Playthrough& play, Key key);

/// With a finger that the script is not using.
void TapAt(Playthrough& play, Vec2 point);
void Swipe(Playthrough& play, Vec2 from, Vec2 to, int frames);

}  // namespace Playtest
