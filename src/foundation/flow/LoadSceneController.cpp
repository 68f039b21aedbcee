/*
 * Schedules a scene change, then either passes it to the loader or makes it directly after a short
 * hold. The delay comes first in both cases.
 */
#include "foundation/flow/LoadSceneController.h"

#include "foundation/flow/AsyncSceneLoader.h"
#include "foundation/flow/MApplication.h"
#include "platform/content/Scenes.h"
#include "platform/system/WallClock.h"

namespace Game {
namespace {

constexpr double HoldTime = 0.5;  ///< s

}  // namespace

void LoadSceneController::Describe(Fields<LoadSceneController>& fields) {
    fields.Add("SceneToLoad", &LoadSceneController::SceneToLoad);
    fields.Add("MenuState", &LoadSceneController::MenuState);
    fields.Add("Loader", &LoadSceneController::Loader);
    fields.Add("Delay", &LoadSceneController::Delay, AtLeast(0));
    fields.Method("Load", &LoadSceneController::Load);
}

void LoadSceneController::Load() {
    CallAfter(Delay, &LoadSceneController::Switch);
}

void LoadSceneController::Switch() {
    // The loader takes the scene by its enum name, and this path skips both the menu state and the
    // hold.
    if (Loader) return Loader->LoadScene(EnumName(SceneToLoad));
    // None leaves a state that was set earlier as it is.
    if (MenuState != Constants::MenuState::None) MApplication::SetMenuState(MenuState);
    HoldAndLoad(SceneToLoad);
}

void LoadSceneController::HoldAndLoad(Constants::Scenes scene) {
    WallClock::Wait(HoldTime);
    Scenes::Load(EnumName(scene));
}

}  // namespace Game
