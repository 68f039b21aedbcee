#include "interface/menu/UIMenu.h"

#include "foundation/flow/LoadSceneController.h"
#include "foundation/flow/MApplication.h"
#include "foundation/performance/PerformanceDetecting.h"
#include "foundation/quality/QualityManager.h"
#include "interface/panels/MenuPanelManager.h"
#include "interface/panels/UniversalYesNoPanel.h"
#include "platform/animation/Animator.h"

namespace Game {

void UIMenu::Describe(Fields<UIMenu>& fields) {
    fields.Add("PanelManager", &UIMenu::PanelManager);
    fields.Add("SceneController", &UIMenu::SceneController);
    fields.Add("LoadingPanel", &UIMenu::LoadingPanel);
    fields.Add("Background1", &UIMenu::Background1);
    fields.Method("Play", &UIMenu::Play);
    fields.Method("StartNewGame", &UIMenu::StartNewGame);
    fields.Method("CloseApplication", &UIMenu::CloseApplication);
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
