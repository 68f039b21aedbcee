#pragma once

#include "foundation/Game.h"

namespace Game::Character::SmoothRandom {

/// Three fractal noises that drift with game time, mostly within ±0.3. At a speed of 100 they change once a second.
Vec3 GetVector3(float speed);

}  // namespace Game::Character::SmoothRandom
