/*
 * Exposes control panels to scripts and switches between the sub-panels of one.
 */
#include "camera/controls/ControlPanel.h"

#include "platform/animation/Animator.h"

namespace Game::Character {

void ControlPanel::Describe(Fields<ControlPanel>& fields) {
    fields.Add("ControlsType", &ControlPanel::ControlsType);
}

Ref<Animator> ControlPanel::GetPanelAnimator() const {
    return Get<Animator>();
}

void SubPanelsController::Describe(Fields<SubPanelsController>& fields) {
    fields.Extends<ControlPanel>();
    fields.Add("ControlPanels", &SubPanelsController::ControlPanels);
    fields.Watch(
        "currentPanelIndex", [](SubPanelsController& self) { return self.currentPanelIndex; },
        [](SubPanelsController& self, int index) { self.OnOpen(index); });
}

void SubPanelsController::OnOpen(int index) {
    // Keeps currentPanelIndex within the list; an empty list refuses every index.
    if (index == currentPanelIndex || index < 0 || index >= std::ssize(ControlPanels)) return;
    CheckControlPanel(ControlPanels[currentPanelIndex], false);
    CheckControlPanel(ControlPanels[index], true);
    currentPanelIndex = index;
}

void SubPanelsController::CheckControlPanel(Ref<SceneObject> panel, bool open) {
    // An empty slot can be chosen, and then shows nothing.
    if (!panel) return;
    panel->SetActive(open);
    // Comes after SetActive, so a panel is already active in OnOpen and already inactive in
    // OnClose. Objects without a ControlPanel are just switched.
    if (const Ref<ControlPanel> controls = panel->Get<ControlPanel>()) open ? controls->OnOpen() : controls->OnClose();
}

}  // namespace Game::Character
