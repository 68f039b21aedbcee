/*
 * Adds a ray cast straight down to the trigger count of the base sensor, which must run first,
 * since its InWater decides whether the ray may set the water's height.
 */
#include "player/sensors/SurfaceSensor.h"

#include "platform/physics/Physics.h"

namespace Game::Character {

void SurfaceSensor::Describe(Fields<SurfaceSensor>& fields) {
    fields.Extends<WaterSensor>();
    fields.Add("SurfaceLayerMask", &SurfaceSensor::SurfaceLayerMask);
    fields.Add("TransformPositionOffset", &SurfaceSensor::TransformPositionOffset);
    fields.Add("CheckingRayLenght", &SurfaceSensor::CheckingRayLenght);
    fields.Watch("groundHeight", &SurfaceSensor::groundHeight);
}

void SurfaceSensor::CheckSurface() {
    WaterSensor::CheckSurface();
    SurfaceStatePack& state = currSurfaceStatePack;
    // Only the flags are cleared; a step without hits keeps the last heights.
    state.AboveGround = state.AboveWater = false;
    Physics::RaycastAll(surfaceRaycastHits, Position() + TransformPositionOffset, Down, CheckingRayLenght,
                        SurfaceLayerMask);
    // The nearest hit comes first, so the first of each kind is the highest.
    for (const RayHit& hit : surfaceRaycastHits) {
        if (IsWater(*hit.Collider)) {
            // In the water the trigger has given the height. Otherwise the exchange lets just the
            // first water hit through.
            if (!state.InWater && !std::exchange(state.AboveWater, true)) waterHeight = hit.Point.y;
        } else if (!hit.Collider->IsTrigger() && !std::exchange(state.AboveGround, true)) {
            groundHeight = hit.Point.y;
        }
    }
}

}  // namespace Game::Character
