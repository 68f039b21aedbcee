#include "items/Register.h"

#include "items/progress/LevelManager.h"
#include "items/progress/PlayerInfoManager.h"
#include "items/progress/UpgradeList.h"
#include "platform/content/Types.h"

namespace Game {

void RegisterItemsTypes() {
    Types::Register<LevelManager, PlayerInfoManager>();
    Types::RegisterAssets<UpgradeList>();
}

}  // namespace Game
