#pragma once

#include "foundation/Game.h"

namespace Game::Character {

/// Marks the player's sensing collider: what lies about to be picked up, and the places that wait for him on foot,
/// react to it alone. It tells the interactions manager of the vehicles about him, and passers-by whom it meets greet
/// him.
class CharacterSensor final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
};

}  // namespace Game::Character
