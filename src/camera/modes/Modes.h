#pragma once

namespace Game::Character::Modes {

/// The ids of camera modes. The game uses ThirdPersonBig (on foot), ThirdPersonVehicle, Fly and Dead.
enum class Type {
    ThirdPerson,
    ThirdPersonVehicle,
    RTS,
    RPG,
    LookAt,
    Orbit,
    Dead,
    FPS,
    Debug,
    None,
    Shop,
    Fly,
    ThirdPersonBig
};

}  // namespace Game::Character::Modes
