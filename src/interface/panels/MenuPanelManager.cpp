/*
 * Switches a menu between panels by remembering the animator of the one that is open. OnStart,
 * SwitchPanel and outside callers change panels through OpenPanel, which closes the old panel
 * before it opens the new one, so the remembered animator follows what is shown. The remaining
 * methods pass a menu command on to the profile or the application.
 */
#include "interface/panels/MenuPanelManager.h"

#include "foundation/profile/BaseProfile.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/system/Application.h"

namespace Game {
namespace {

const AnimatorParameter AnimKey = "Open";

}  // namespace

void MenuPanelManager::Describe(Fields<MenuPanelManager>& fields) {
    fields.Add("FirstOpen", &MenuPanelManager::FirstOpen);
    fields.Watch("current", [](MenuPanelManager& self) {
        return self.currentPanelAnimator ? self.currentPanelAnimator->Object().Name() : "";
    });
    fields.Method("OpenPanel", &MenuPanelManager::OpenPanel);
    fields.Method("SwitchPanel", &MenuPanelManager::SwitchPanel);
    fields.Method("ResetSaves", &MenuPanelManager::ResetSaves);
    fields.Method("ExitApplication", &MenuPanelManager::ExitApplication);
}

void MenuPanelManager::OnStart() {
    // A panel that was opened before the start keeps its place.
    if (FirstOpen && !currentPanelAnimator) OpenPanel(FirstOpen);
}

void MenuPanelManager::OpenPanel(Ref<Animator> panelAnimator) {
    // Asking for the open panel again ends here, so neither its flag nor the sound is touched.
    if (panelAnimator == currentPanelAnimator) return;
    if (currentPanelAnimator) {
        currentPanelAnimator->SetBool(AnimKey, false);
        currentPanelAnimator->Object().SetActive(false);
    }
    currentPanelAnimator = panelAnimator;
    panelAnimator->Object().SetActive(true);
    panelAnimator->SetBool(AnimKey, true);
    if (const Ref<AudioSource> click = Get<AudioSource>(); click && click->IsLive()) click->Play();
}

void MenuPanelManager::SwitchPanel(Ref<Animator> switchPanel) {
    // With B open, SwitchPanel(B) goes to FirstOpen. If FirstOpen itself is open and asked for,
    // OpenPanel gets it again and changes nothing.
    OpenPanel(switchPanel == currentPanelAnimator ? FirstOpen : switchPanel);
}

Ref<Animator> MenuPanelManager::GetCurrentPanel() const {
    return currentPanelAnimator;
}

void MenuPanelManager::ResetSaves() {
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
}

void MenuPanelManager::ExitApplication() {
    Application::Quit();
}

}  // namespace Game
