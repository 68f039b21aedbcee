#include "npc/Register.h"

#include "npc/factions/FactionsManager.h"
#include "platform/content/Types.h"

namespace Game {

void RegisterNpcTypes() {
    Types::Register<FactionsManager>();
}

}  // namespace Game
