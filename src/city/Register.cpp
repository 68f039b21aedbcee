/*
 * Announces the city's components and state behaviours to the type registry in one call, covering
 * sound, props, traffic, respawning, restricted areas and garages. Each type is passed as a
 * template argument, so its header has to be included here as well.
 */
#include "city/Register.h"

#include "city/audio/BaseSoundController.h"
#include "city/audio/PlaySoundOnAnimation.h"
#include "city/audio/PointSoundManager.h"
#include "city/audio/SoundControls.h"
#include "city/garage/GarageManager.h"
#include "city/garage/GarageSensor.h"
#include "city/guarded/RestrictedArea.h"
#include "city/helpers/RealFixedJoint.h"
#include "city/props/PseudoDynamicObject.h"
#include "city/props/StashManager.h"
#include "city/respawn/Conversation.h"
#include "city/respawn/ObjectRespawners.h"
#include "city/respawn/RespawnerSetuper.h"
#include "city/traffic/TrafficDriver.h"
#include "city/traffic/TrafficLight.h"
#include "city/traffic/TrafficManager.h"
#include "city/traffic/density/CivilianWeightObject.h"
#include "city/traffic/density/FastSpawnArea.h"
#include "city/traffic/density/TrafficSlider.h"
#include "city/traffic/density/VehicleDriversWeight.h"
#include "city/traffic/roads/RoadPoint.h"
#include "platform/content/Types.h"

namespace Game {

// The compiler rejects a name it does not know, but it says nothing about a type that is left out
// of these lists. A new type needs its own entry.
void RegisterCityTypes() {
    Types::Register<BaseSoundController, SoundButtonToggle, SoundSliderController, LocalSoundManager>();
    Types::Register<PointSoundManager, PlaySoundOnAnimation, PlaySoundTypeOnAnimation>();
    Types::Register<PseudoDynamicObject, StashManager, RealFixedJoint, Traffic::TrafficManager>();
    Types::Register<Traffic::CivilianWeightObject, Traffic::FastSpawnArea, Traffic::TrafficSlider>();
    Types::Register<Traffic::VehicleDriversWeight>();
    Types::Register<Traffic::TrafficLight, Traffic::TrafficDriver>();
    // The road map's types are registered by a function of the traffic code, so they are not
    // listed here.
    Traffic::RegisterRoadMapTypes();
    Types::Register<ObjectRespawnerBase, ObjectRespawnerEnity, ObjectRespawnerNPC, ObjectRespawnerPickup>();
    Types::Register<RespawnerSetuper, Conversation>();
    Types::Register<Code::RestrictedArea, Vehicle::GarageManager, Vehicle::GarageSensor>();
}

}  // namespace Game
