#include "items/pickups/PickUpManager.h"

#include "foundation/profile/BaseProfile.h"

namespace Game {

void PickUpManager::ResetUniquePickups() {
    if (!BaseProfile::IsArrayExist(UniqueResetablePickupsArrayName)) return;
    for (const int id : BaseProfile::ResolveArray<int>(UniqueResetablePickupsArrayName)) {
        BaseProfile::ClearValue(fmt::format("{}{}", id, UniquePickupCollectedSubstring));
    }
}

}  // namespace Game
