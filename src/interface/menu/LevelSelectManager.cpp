/*
 * Builds the level selection from the saved `LevelInfo` of each level and starts the one that is
 * picked. A button knows just its number and passes it to the manager through the callback given
 * in `Init`. The manager then sets the current level, opens the loading panel and loads the game
 * scene after a short delay.
 */
#include "interface/menu/LevelSelectManager.h"

#include "foundation/GameManager.h"
#include "foundation/flow/MApplication.h"
#include "interface/hud/WinnerStarsController.h"
#include "interface/panels/MenuPanelManager.h"
#include "platform/animation/Animator.h"
#include "platform/content/Scenes.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Game {
namespace {

constexpr int FirstLevel = 1;
constexpr float LoadDelay = 0.5f;  ///< s in which the loading panel comes up

}  // namespace

void LevelButtonController::Describe(Fields<LevelButtonController>& fields) {
    fields.Add("Stars", &LevelButtonController::Stars);
    fields.Add("LevelText", &LevelButtonController::LevelText);
    fields.Add("Button", &LevelButtonController::Button);
    fields.Method("SelectLevel", &LevelButtonController::SelectLevel);
}

void LevelButtonController::Init(LevelSelected onSelected, const LevelInfo& levelInfo, int number) {
    levelSelected = std::move(onSelected);
    level = number;
    LevelText->SetText(std::to_string(level));
    Button->Interactable = levelInfo.IsAvailable;
    // `ShowStars` only switches stars on, so the count is right only if the template's stars start
    // inactive. A locked level shows none.
    if (levelInfo.IsAvailable) ShowStars(Stars, levelInfo.StarsCount);
}

void LevelButtonController::SelectLevel() {
    levelSelected(level);
}

void LevelSelectManager::Describe(Fields<LevelSelectManager>& fields) {
    fields.Add("MenuPanelManager", &LevelSelectManager::PanelManager);
    fields.Add("LoadingPanel", &LevelSelectManager::LoadingPanel);
    fields.Add("LevelButtonPrefab", &LevelSelectManager::LevelButtonPrefab);
    fields.Add("LevelsCount", &LevelSelectManager::LevelsCount, AtLeast(0));
}

void LevelSelectManager::OnCreated() {
    // Other levels are opened by winning the one before, so the first has to be opened here.
    // Changing the loaded copy keeps its other fields.
    if (LevelInfo first = LevelsProfile::GetLevelInfo(FirstLevel); !first.IsAvailable) {
        first.IsAvailable = true;
        LevelsProfile::SetLevelInfo(FirstLevel, first);
    }
    // Comes after the unlocking, which is thus done even without a prefab.
    if (!LevelButtonPrefab) return;
    // Levels count from 1 and the last is included: a `LevelsCount` of 3 makes buttons 1, 2 and 3,
    // and 0 makes none.
    for (int level = FirstLevel; level <= LevelsCount; ++level) {
        LevelButtonController& button = Instantiate(*LevelButtonPrefab, {.Parent = Object()});
        button.Object().SetLocalScale(One);
        button.Init({this, &LevelSelectManager::SelectLevel}, LevelsProfile::GetLevelInfo(level), level);
        button.Object().SetActive(true);
    }
}

void LevelSelectManager::SelectLevel(int level) {
    if (GameManager::ShowDebugs) Log::Info("Selected level = {}", level);
    // Must be set before the scene loads, as `UIGame::Complete` records a win under the current
    // level.
    MApplication::SetCurrentLevel(level);
    PanelManager->OpenPanel(LoadingPanel);
    CallAfter(LoadDelay, [] { Scenes::Load(EnumName(Constants::Scenes::Game)); });
}

}  // namespace Game
