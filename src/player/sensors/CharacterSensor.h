#pragma once

#include "foundation/Game.h"

namespace Game::Character {

/// Marks the player's sensing collider: what lies about to be picked up, and the places that wait for him on foot,
/// react to it alone.
class CharacterSensor final : public Component {};

}  // namespace Game::Character
