#pragma once

#include "foundation/Game.h"

namespace Game::Character {

/// A trigger inside a building, which puts a player who gets there back on open ground nearby.
class DontGoTrowBuilding final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Game::Character
