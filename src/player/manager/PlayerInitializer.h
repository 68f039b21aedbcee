#pragma once

#include "foundation/Game.h"

namespace Game::Weapons {
class WeaponController;
}

namespace Game::Character {

class AnimationController;
class Player;
class SurfaceSensor;

/// Starts the parts of one hero in the order in which they need each other. What is unset is found on the hero.
class PlayerInitializer final : public Component {
public:
    Ref<AnimationController> PlayerAm;
    Ref<WeaponController> PlayerWc;
    Ref<Player> PlayerStatus;
    Ref<SurfaceSensor> WaterSensor;

    static void Describe(Fields<PlayerInitializer>& fields);

    void Initialaize();
};

}  // namespace Game::Character
