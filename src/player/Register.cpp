#include "player/Register.h"

#include "platform/content/Types.h"
#include "player/entity/HitEntity.h"
#include "player/sensors/PlayerSurfaceSensor.h"

namespace Game {

void RegisterPlayerTypes() {
    Types::Register<HitEntity>();
    Types::Register<WaterSensor, SurfaceSensor, PlayerSurfaceSensor>();
}

}  // namespace Game
