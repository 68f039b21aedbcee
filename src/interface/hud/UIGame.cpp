/*
 * Runs the HUD of a scene: it writes values into whichever widgets are set, pauses and resumes
 * play, and handles the end of a level. `Win` and `Loose` both lead to `Complete`, which stops the
 * game, opens the matching panel and, for a win, saves the result. Leaving for the menu goes
 * through a yes/no panel first.
 */
#include "interface/hud/UIGame.h"

#include "foundation/flow/LoadSceneController.h"
#include "foundation/flow/MApplication.h"
#include "foundation/helpers/GameplayUtils.h"
#include "foundation/upkeep/LevelsProfile.h"
#include "interface/hud/WinnerStarsController.h"
#include "interface/panels/MenuPanelManager.h"
#include "interface/panels/UniversalYesNoPanel.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Game {
namespace {

/// Keeps the best result of the level, and opens the next one.
void RecordWin(int level, int starsCount) {
    LevelInfo info = LevelsProfile::GetLevelInfo(level);
    // A replay cannot lower a result: with 3 stars stored, a win with 2 keeps 3.
    info.StarsCount = std::max(info.StarsCount, starsCount);
    LevelsProfile::SetLevelInfo(level, info);
    // Written only while the next level is locked, since a fresh `LevelInfo` would wipe the stars
    // already earned there.
    if (!LevelsProfile::GetLevelInfo(level + 1).IsAvailable)
        LevelsProfile::SetLevelInfo(level + 1, {.IsAvailable = true});
}

}  // namespace

void UIGame::Describe(Fields<UIGame>& fields) {
    fields.Add("ScreenshotKey", &UIGame::ScreenshotKey);
    fields.Add("HDScreenshots", &UIGame::HDScreenshots);
    fields.Add("PanelManager", &UIGame::PanelManager);
    fields.Add("LoosePanel", &UIGame::LoosePanel);
    fields.Add("WinPanel", &UIGame::WinPanel);
    fields.Add("Timer", &UIGame::Timer);
    fields.Add("Score", &UIGame::Score);
    fields.Add("ProgeressBar", &UIGame::ProgeressBar);
    fields.Add("HpBar", &UIGame::HpBar);
    fields.Watch("paused", [](UIGame&) { return GameplayUtils::OnPause(); });
    fields.Method("Pause", &UIGame::Pause);
    fields.Method("Resume", &UIGame::Resume);
    fields.Method("ExitInMenu", &UIGame::ExitInMenu);
    fields.Method("Win", &UIGame::Win);
    fields.Method("Loose", &UIGame::Loose);
}

void UIGame::OnCreated() {
    // `Complete` pauses the game and does not resume it, so a new scene must begin by lifting any
    // pause left over.
    GameplayUtils::ResumeGame();
    ReplaceInstance();
}

void UIGame::OnFrame() {
    if (Input::KeyDown(ScreenshotKey)) GameplayUtils::PerformScreenshot(HDScreenshots ? 2 : 1);
}

void UIGame::Pause() {
    OnPausePanelOpen();
    GameplayUtils::PauseGame();
}

void UIGame::Resume() {
    OnPausePanelClose();
    GameplayUtils::ResumeGame();
}

void UIGame::ExitInMenu() {
    UniversalYesNoPanel::Instance()->DisplayOffer("Exit game", "Are you sure?", {this, &UIGame::LeaveForMenu});
}

void UIGame::LeaveForMenu() {
    OnExitInMenu();
    LoadSceneController::HoldAndLoad(Constants::Scenes::Menu);
}

// The result of a level

void UIGame::Complete(bool won, int starsCount) {
    // The flag is set before anything else, so a later win or loss neither opens a second panel
    // nor records a result.
    if (std::exchange(isCompleted, true)) return;
    GameplayUtils::PauseGame();
    const Ref<Animator> panel = won ? WinPanel : LoosePanel;
    PanelManager->OpenPanel(panel);
    if (const Ref<AudioSource> jingle = panel->Get<AudioSource>()) jingle->Play();
    if (!won) return;
    // Follows the opening of the panel, because the controller's `OnCreated` switches every star
    // off and would undo stars set before it ran.
    if (const auto stars = panel->Get<WinnerStarsController>()) stars->SetStarts(starsCount);
    RecordWin(MApplication::CurrentLevel(), starsCount);
}

void UIGame::SetScore(int score) {
    if (Score) Score->SetText(std::to_string(score));
}

void UIGame::SetTime(double seconds) {
    // Cut off, not rounded: 75.48 s gives 754 tenths, shown as "01:15.4". Minutes wrap at 60, so a
    // full hour reads "00:00.0" again.
    const int tenths = TruncateToInt(seconds * 10);
    if (Timer) Timer->SetText(fmt::format("{:02}:{:02}.{}", tenths / 600 % 60, tenths / 10 % 60, tenths % 10));
}

void UIGame::SetHP(float value) {
    if (HpBar) HpBar->SetValue(value);
}

void UIGame::SetProgress(float value) {
    if (ProgeressBar) ProgeressBar->SetValue(value);
}

}  // namespace Game
