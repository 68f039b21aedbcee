/*
 * Checks the surface in each physics step and, while above or in water, hands its height to the
 * underwater effect.
 */
#include "player/sensors/PlayerSurfaceSensor.h"

#include "weapons/screen/UnderwaterEffect.h"

namespace Game::Character {

void PlayerSurfaceSensor::OnPhysicsStep() {
    CheckSurface();
    if (!AboveWater() && !InWater()) return;
    if (const Ref<UnderwaterEffect> effect = UnderwaterEffect::IfAny()) effect->SetDepth(waterHeight);
}

}  // namespace Game::Character
