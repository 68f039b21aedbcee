#pragma once

#include "platform/physics/RayHit.h"
#include "player/sensors/WaterSensor.h"

namespace Game::Character {

/// Also looks straight down for the ground and for the surface of water.
class SurfaceSensor : public WaterSensor {
public:
    LayerMask SurfaceLayerMask;    ///< must hold "Water" for AboveWater to become true
    Vec3 TransformPositionOffset;  ///< from the object to where the ray starts, along the world's axes
    float CheckingRayLenght = 3;   ///< m

    static void Describe(Fields<SurfaceSensor>& fields);

    bool AboveGround() const { return currSurfaceStatePack.AboveGround; }
    /// Until the next check.
    void SetAboveGround(bool above) { currSurfaceStatePack.AboveGround = above; }
    /// The highest ground along the ray, as of the last step in which there was any.
    float CurrGroundSurfaceHeight() const { return groundHeight; }
    const SurfaceStatePack& CurrSurfaceStatePack() const { return currSurfaceStatePack; }

protected:
    void CheckSurface() override;

private:
    float groundHeight = DefaultSurfaceHeight;
    std::vector<RayHit> surfaceRaycastHits;
};

}  // namespace Game::Character
