/*
 * Makes GameEventManager known to the type registry in one call.
 */
#include "missions/Register.h"

#include "missions/events/GameEventManager.h"
#include "platform/content/Types.h"

namespace Game {

void RegisterMissionsTypes() {
    Types::Register<GameEventManager>();
}

}  // namespace Game
