#include "items/Register.h"

#include "items/displays/StatBar.h"
#include "items/progress/LevelManager.h"
#include "items/progress/PlayerInfoManager.h"
#include "items/progress/UpgradeList.h"
#include "items/upgrades/UISetUpHelper.h"
#include "items/upgrades/UpgradeElement.h"
#include "items/upgrades/UpgradeManager.h"
#include "platform/content/Types.h"

namespace Game {

void RegisterItemsTypes() {
    Types::Register<LevelManager, PlayerInfoManager>();
    Types::Register<StatBar, UpgradeManager, UpgradeElement, UISetUpHelper>();
    Types::RegisterAssets<UpgradeList>();
}

}  // namespace Game
