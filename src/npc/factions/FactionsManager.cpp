#include "npc/factions/FactionsManager.h"

#include "foundation/profile/BaseProfile.h"

namespace Game {

void FactionsManager::ClearPlayerRelations() {
    BaseProfile::ClearArray(RelationsFactionsKey);
    BaseProfile::ClearArray(RelationsValuesKey);
}

}  // namespace Game
