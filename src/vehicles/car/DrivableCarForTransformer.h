#pragma once

#include "vehicles/car/DrivableCar.h"

namespace Game::Vehicle {

/// The car form of a robot: it keeps the robot's health and paint, anybody may get in at any speed, it moves its
/// driver itself, and the sea hurts whoever drives it once it has sunk deep.
class DrivableCarForTransformer final : public DrivableCar {
public:
    static constexpr float DamagePerDrow = 10;  ///< health a second
    static constexpr float waterDepth = -14;    ///< m of height below which it hurts

    void Init() override;
    bool IsAbleToEnter() override { return true; }
    bool HasExitAnimation() const override { return false; }
    bool HasEnterAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return true; }

protected:
    void OnPhysicsStep() override;
};

}  // namespace Game::Vehicle
