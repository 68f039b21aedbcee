#pragma once

#include "foundation/Game.h"

namespace Game::Character {

/// Marks the colliders of its object as the player's own.
class CharacterSource final : public Component {};

}  // namespace Game::Character
