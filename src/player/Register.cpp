/*
 * Makes the player's types known to Types in a single call, grouped loosely by the folders of
 * their headers.
 */
#include "player/Register.h"

#include "platform/content/Types.h"
#include "player/body/Player.h"
#include "player/death/PlayerDieManager.h"
#include "player/death/PlayerKiller.h"
#include "player/guards/CharacterSource.h"
#include "player/guards/DontGoThroughThings.h"
#include "player/guards/DontGoTrowBuilding.h"
#include "player/interactions/PlayerInteractionsManager.h"
#include "player/kick/SuperKick.h"
#include "player/locomotion/AnimationController.h"
#include "player/locomotion/ClimbingSensors.h"
#include "player/locomotion/Tweener.h"
#include "player/manager/PlayerManager.h"
#include "player/manager/PlayerSetuperHelper.h"
#include "player/pose/CloakPositionFixer.h"
#include "player/pose/CloakResetter.h"
#include "player/pose/MyCustomIK.h"
#include "player/pose/ShootinIKHandler.h"
#include "player/pose/ShootingAssistant.h"
#include "player/rope/Rope.h"
#include "player/sensors/CharacterSensor.h"
#include "player/sensors/CharacterWaterSensor.h"
#include "player/sensors/PlayerSurfaceSensor.h"

namespace Game {

// Register is a template over the types themselves, so a new type needs both its header above and
// a place in one of these lists. Some, such as HitEntity, IKPointOnGun and VehicleReach, have no
// header of their own name here and come in through the others. Rope is named with its namespace
// because it lives outside the ones that are open here.
void RegisterPlayerTypes() {
    Types::Register<ShootingAssistant, ShootinIKHandler, IKPointOnGun, MyCustomIK, CloakResetter, CloakPositionFixer>();
    Types::Register<HitEntity, Player, AnimationController, ClimbingSensors, Tweener, RopeNamespace::Rope>();
    Types::Register<PlayerManager, PlayerInitializer, PlayerSetuperHelper, PlayerInteractionsManager>();
    Types::Register<WaterSensor, SurfaceSensor, PlayerSurfaceSensor, CharacterWaterSensor>();
    Types::Register<PlayerDieManager, PlayerKiller>();
    Types::Register<DontGoThroughThings, DontGoTrowBuilding, CharacterSource, CharacterSensor, VehicleReach>();
    Types::Register<SuperKick>();
}

}  // namespace Game
