/*
 * Registers the foundation's component types with the platform's type registry, all through one
 * function that takes no arguments and keeps no state of its own.
 */
#include "foundation/Register.h"

#include "foundation/GameManager.h"
#include "foundation/feed/InGameLogManager.h"
#include "foundation/flow/AsyncSceneLoader.h"
#include "foundation/flow/LoadSceneController.h"
#include "foundation/performance/CPUTest.h"
#include "foundation/performance/PerformanceDetecting.h"
#include "foundation/pool/PoolManager.h"
#include "foundation/profile/BaseProfileExecutor.h"
#include "foundation/quality/QualityControls.h"
#include "foundation/quality/WaitingPanelController.h"
#include "foundation/scheduling/MainThreadExecuter.h"
#include "foundation/sectors/SectorManager.h"
#include "foundation/upkeep/ClearAllData.h"
#include "foundation/upkeep/SyncStoredData.h"
#include "platform/content/Types.h"

namespace Game {

// A new foundation component must be added to one of these lists and its header included above,
// because each template argument has to be a declared type. How the types are split over the calls
// follows their subject.
void RegisterFoundationTypes() {
    Types::Register<GameManager, MainThreadExecuter, PoolManager, SectorManager>();
    Types::Register<BaseProfileExecutor, SyncStoredData, ClearAllData, ClearPrefsButton>();
    Types::Register<InGameLogManager, LoadSceneController, AsyncSceneLoader>();
    Types::Register<QualityManager, QualityButton, QualitySlider, WaitingPanelController>();
    Types::Register<PerformanceDetecting, FpsTest, CPUTest, InstantiateTest>();
}

}  // namespace Game
