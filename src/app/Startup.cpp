/*
 * Supplies the settings and the start sequence that programs running the game share.
 */
#include "app/Startup.h"

#include "camera/Register.h"
#include "city/Register.h"
#include "foundation/Register.h"
#include "interface/Register.h"
#include "items/Register.h"
#include "missions/Register.h"
#include "npc/Register.h"
#include "platform/content/Scenes.h"
#include "platform/system/Machine.h"
#include "player/Register.h"
#include "vehicles/Register.h"
#include "weapons/Register.h"

namespace Game {

using namespace Platform;

std::string Version() {
    return UPDRAFT_VERSION;
}

EngineSettings BaseSettings() {
    // Content is looked for beside the executable, not in the working directory: /opt/game/updraft
    // reads /opt/game/content.
    const std::filesystem::path folder = Machine::Executable().parent_path();
    return {.ContentFolders = {folder / "content", folder / "art", folder / "fonts"}, .Display = {.Title = "Updraft"}};
}

void RegisterTypes() {
    RegisterFoundationTypes();
    RegisterPlayerTypes();
    RegisterWeaponsTypes();
    RegisterCameraTypes();
    RegisterNpcTypes();
    RegisterVehiclesTypes();
    RegisterCityTypes();
    RegisterItemsTypes();
    RegisterMissionsTypes();
    RegisterInterfaceTypes();
}

bool Start() {
    // The types come first, because the scene loaded next can only use components that are already
    // registered.
    RegisterTypes();
    const std::shared_ptr<const SceneLoad> load = Scenes::Load("Menu");
    Scenes::Current().EndFrame();
    // The outcome is read after EndFrame rather than straight after Load, and the shared pointer
    // keeps it available until then.
    return !load->Failed;
}

}  // namespace Game
