#include "foundation/Register.h"

#include "foundation/GameManager.h"
#include "foundation/pool/PoolManager.h"
#include "foundation/profile/BaseProfileExecutor.h"
#include "foundation/scheduling/MainThreadExecuter.h"
#include "foundation/sectors/SectorManager.h"
#include "foundation/upkeep/ClearAllData.h"
#include "foundation/upkeep/SyncStoredData.h"
#include "platform/content/Types.h"

namespace Game {

void RegisterFoundationTypes() {
    Types::Register<GameManager, MainThreadExecuter, PoolManager, SectorManager>();
    Types::Register<BaseProfileExecutor, SyncStoredData, ClearAllData, ClearPrefsButton>();
}

}  // namespace Game
