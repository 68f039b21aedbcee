#include "interface/menu/UIMenu.h"

#include "foundation/flow/AsyncSceneLoader.h"
#include "foundation/flow/LoadSceneController.h"
#include "foundation/flow/MApplication.h"
#include "foundation/performance/PerformanceDetecting.h"
#include "foundation/quality/QualityManager.h"
#include "interface/panels/BackButton.h"
#include "interface/panels/MenuPanelManager.h"
#include "interface/panels/UniversalYesNoPanel.h"
#include "platform/animation/Animator.h"
#include "platform/system/Preferences.h"

namespace Game {
namespace {

/// After the first panel has opened, so that the notice stands in front of it and takes the Escape key.
constexpr float NoticeDelay = 0.3f;  ///< s of game time

/// Of a mistake in a file that another includes, the part that names the file where it is.
std::string_view InnermostFile(std::string_view reason) {
    const size_t file = reason.rfind(".json: ");
    if (file == std::string_view::npos) return reason;
    const size_t start = reason.rfind(' ', file);
    return reason.substr(start == std::string_view::npos ? 0 : start + 1);
}

}  // namespace

void UIMenu::Describe(Fields<UIMenu>& fields) {
    fields.Add("PanelManager", &UIMenu::PanelManager);
    fields.Add("SceneController", &UIMenu::SceneController);
    fields.Add("LoadingPanel", &UIMenu::LoadingPanel);
    fields.Add("Background1", &UIMenu::Background1);
    fields.Method("Play", &UIMenu::Play);
    fields.Method("StartNewGame", &UIMenu::StartNewGame);
    fields.Method("CloseApplication", &UIMenu::CloseApplication);
    fields.Method("LoadFailed", &UIMenu::LoadFailed);
}

void UIMenu::OnStart() {
    // A new player is sent on to the device test first, and hears of it when the menu is back.
    if (PerformanceDetecting::IsDetected() && !Preferences::DamagedCopy().empty() && !*damageToldOf) {
        *damageToldOf = true;
        Run(TellOfDamagedSave());
    }
}

Routine UIMenu::TellOfDamagedSave() {
    co_await Seconds(NoticeDelay);
    // A new store brings the privacy panel, which holds the back key until it is answered: the notice waits for it,
    // rather than cover it and be deaf to Escape.
    co_await Until([] { return BackButton::BackButtonsActive(); });
    const std::filesystem::path copy = Preferences::DamagedCopy();
    UniversalYesNoPanel::Instance()->DisplayOffer(
        "Your save was damaged",
        fmt::format("It could not be read, so play starts afresh. The damaged file has been kept, unchanged, as {} "
                    "in the folder {}",
                    copy.filename().string(), copy.parent_path().string()),
        {}, {}, false, true);
}

void UIMenu::Play() {
    PanelManager->OpenPanel(LoadingPanel);
    SceneController->Load();
    Background1->SetActive(false);
}

void UIMenu::StartNewGame() {
    UniversalYesNoPanel::Instance()->DisplayOffer("New Game", "Start a new game? All progress will be lost.",
                                                  {this, &UIMenu::PlayFromScratch});
}

void UIMenu::PlayFromScratch() {
    PanelManager->ResetSaves();
    Play();
}

void UIMenu::CloseApplication() {
    UniversalYesNoPanel::Instance()->DisplayOffer("Are you sure you want to quit?",
                                                  Callback<>(PanelManager, &MenuPanelManager::ExitApplication));
}

void UIMenu::LoadFailed() {
    // Back where Play was pressed.
    if (PanelManager->FirstOpen) PanelManager->OpenPanel(PanelManager->FirstOpen);
    Background1->SetActive(true);
    const std::string reason = SceneController->Loader ? SceneController->Loader->Failure() : "";
    UniversalYesNoPanel::Instance()->DisplayOffer(
        "The city could not be loaded",
        fmt::format("One of the game's files has a mistake in it, so play cannot begin. Installing the game again "
                    "should mend it.\n\n{}",
                    InnermostFile(reason)),
        {}, {}, false, true);
}

// The menu's start

void MenuPreSetter::Describe(Fields<MenuPreSetter>& fields) {
    fields.Add("MenuPanelManager", &MenuPreSetter::PanelManager);
    fields.Add("LevelsPanel", &MenuPreSetter::LevelsPanel);
}

void MenuPreSetter::OnCreated() {
    Time::SetScale(1);
    QualityManager::DrawAt(QualityManager::QualityLevel());
    if (MApplication::MenuState() != Constants::MenuState::Levels) return;
    MApplication::SetMenuState(Constants::MenuState::None);
    if (LevelsPanel) PanelManager->FirstOpen = LevelsPanel;
}

void PerformanceDetectingManager::Describe(Fields<PerformanceDetectingManager>& fields) {
    fields.Add("MenuPanelManager", &PerformanceDetectingManager::PanelManager);
    fields.Watch(
        "detected", [](PerformanceDetectingManager&) { return PerformanceDetecting::IsDetected(); },
        [](PerformanceDetectingManager&, bool detected) { PerformanceDetecting::SetDetected(detected); });
}

void PerformanceDetectingManager::OnStart() {
    if (PerformanceDetecting::IsDetected()) return;
    if (const Ref<Animator> first = std::exchange(PanelManager->FirstOpen, nullptr)) first->Object().SetActive(false);
    Require<LoadSceneController>().Load();
}

}  // namespace Game
