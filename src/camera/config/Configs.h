#pragma once

#include "camera/config/Config.h"

namespace Game::Character {

class ThirdPersonConfigBIG final : public Config {
    void AddDefaults() override;
};

class FlyConfig final : public Config {
    void AddDefaults() override;
};

/// The camera of every vehicle, with a configuration for each kind that is not a car.
class CarConfig final : public Config {
    void AddDefaults() override;
};

class DeadConfig final : public Config {
    void AddDefaults() override;
};

class CollisionConfig final : public Config {
    void AddDefaults() override;
};

}  // namespace Game::Character
