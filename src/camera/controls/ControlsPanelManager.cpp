/*
 * Finds the control panels below one object, files them by kind and keeps one of them active. The
 * static calls of Controls come in through Instance, which sets the manager up early if need be,
 * and end in SwitchPanel. That drives the MenuPanelManager on the same object and tells the panels
 * when they close and open.
 */
#include "camera/controls/ControlsPanelManager.h"

#include "interface/panels/MenuPanelManager.h"
#include "platform/animation/Animator.h"
#include "vehicles/VehicleType.h"

namespace Game::Character {

namespace {

// Follows FirstOpen, through nested managers if necessary, until it meets an object with a
// ControlPanel. Finding none is an error, as OnCreated needs a panel to start with.
Ref<ControlPanel> FirstPanel(const MenuPanelManager& switcher) {
    // Without a FirstOpen this is the manager's own object, used just to name it in the warning.
    const SceneObject& first = switcher.FirstOpen ? switcher.FirstOpen->Object() : switcher.Object();
    if (switcher.FirstOpen) {
        if (const Ref<ControlPanel> panel = first.Get<ControlPanel>()) return panel;
        // A FirstOpen that leads back to the same manager would otherwise recurse without end.
        if (const Ref<MenuPanelManager> inner = first.Get<MenuPanelManager>(); inner && inner != &switcher)
            return FirstPanel(*inner);
    }
    Log::Warning("Add a ControlPanel or a MenuPanelManager to {}", first.Path());
    throw Error("Can't find ControlPanel component or MenuPanelManager");
}

}  // namespace

void ControlsPanelManager::Describe(Fields<ControlsPanelManager>& fields) {
    fields.Watch(
        "activePanel",
        [](ControlsPanelManager& self) {
            return self.activePanel ? self.activePanel->GetPanelType() : ControlsType::None;
        },
        [](ControlsPanelManager& self, ControlsType type) { self.SwitchPanel(type); });
}

Ref<ControlsPanelManager> ControlsPanelManager::Instance() {
    if (!IfAny()) {
        // Includes inactive objects, whose manager may not have been created yet. If the scene has
        // none the result is null, which the callers in Controls check for.
        if (const auto found = FindInScene<ControlsPanelManager>(Inactive::Include)) found->OnCreated();
    }
    return IfAny();
}

void ControlsPanelManager::OnCreated() {
    // It may have been needed before its turn.
    if (IsInstance()) return;
    ReplaceInstance();
    SetUpPanels();
    activePanel = FirstPanel(Require<MenuPanelManager>());
    activePanel->OnOpen();
}

void ControlsPanelManager::SetUpPanels() {
    // Lets the method run again, as GetControlPanel does on each call.
    panels.Clear();
    for (const Ref<ControlPanel>& panel : GetAllInChildren<ControlPanel>(Inactive::Include)) {
        // Sub-panels are opened by their SubPanelsController. Listed here, one could clash with
        // the panel of the same kind.
        if (dynamic_cast<SubPanel*>(&*panel)) continue;
        if (panels.Contains(panel->GetPanelType()))
            throw Error("a second control panel for {}", EnumName(panel->GetPanelType()));
        panels.Append(panel->GetPanelType(), panel);
    }
}

Ref<SceneObject> ControlsPanelManager::GetControlPanel(ControlsType controlsType) {
    // Collects the panels anew, so that it doesn't depend on OnCreated having run. Unlike
    // SwitchPanel, it raises an error for a kind without a panel.
    SetUpPanels();
    const Ref<ControlPanel>* panel = panels.Find(controlsType);
    if (!panel) throw Error("there is no control panel for {}", EnumName(controlsType));
    return &(*panel)->Object();
}

void ControlsPanelManager::SwitchPanel(ControlsType controlsType) {
    const Ref<ControlPanel>* panel = panels.Find(controlsType);
    // Asking for the open panel again does nothing, so its OnOpen isn't repeated.
    if (!panel || *panel == activePanel) return;
    // The old panel closes before the new one is recorded and opened; OnOpen comes last, when
    // activePanel already names the new one.
    if (activePanel) activePanel->OnClose();
    activePanel = *panel;
    Require<MenuPanelManager>().OpenPanel(activePanel->GetPanelAnimator());
    activePanel->OnOpen();
}

void ControlsPanelManager::SwitchSubPanel(ControlsType controlsType, int subPanelIndex) {
    SwitchPanel(controlsType);
    // The index is ignored if the active panel isn't a SubPanelsController.
    if (auto* controller = dynamic_cast<SubPanelsController*>(activePanel.Get())) controller->OnOpen(subPanelIndex);
}

void Controls::SetControlsByVehicle(Vehicle::VehicleType vehicleType) {
    using Kind = Vehicle::VehicleType;
    constexpr std::pair<Kind, ControlsType> Panels[] = {
        {Kind::Car, ControlsType::Car},       {Kind::Motorbike, ControlsType::Moto},
        {Kind::Bicycle, ControlsType::Bike},  {Kind::Tank, ControlsType::Tank},
        {Kind::Copter, ControlsType::Copter}, {Kind::Aircraft, ControlsType::Aircraft},
        {Kind::Mech, ControlsType::Mech},
    };
    // Each vehicle kind stands in the table once, so at most one row applies. A kind without a row
    // leaves the open panel as it is.
    for (const auto& [kind, panel] : Panels) {
        if (kind == vehicleType) SetControlsByType(panel);
    }
}

void Controls::SetControlsByType(ControlsType controlsType) {
    if (const Ref<ControlsPanelManager> manager = ControlsPanelManager::Instance()) manager->SwitchPanel(controlsType);
}

void Controls::SetControlsSubPanel(ControlsType controlsType, int index) {
    if (const Ref<ControlsPanelManager> manager = ControlsPanelManager::Instance())
        manager->SwitchSubPanel(controlsType, index);
}

}  // namespace Game::Character
