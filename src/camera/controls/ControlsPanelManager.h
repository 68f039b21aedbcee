#pragma once

#include "camera/controls/ControlPanel.h"
#include "foundation/Single.h"

namespace Game::Character {

/// Keeps exactly one of the control panels under its object open, through the MenuPanelManager beside it.
class ControlsPanelManager final : public Component, public Single<ControlsPanelManager, IfMissing::None> {
public:
    static void Describe(Fields<ControlsPanelManager>& fields);

    /// Also found while the part of the interface that holds it has never been shown.
    static Ref<ControlsPanelManager> Instance();

    // A type that has no panel changes nothing.
    void SwitchPanel(ControlsType controlsType);
    void SwitchSubPanel(ControlsType controlsType, int subPanelIndex);

    /// Lists the panels anew.
    void SetUpPanels();
    /// The panel's object. Raises an error when there is none of that type.
    Ref<SceneObject> GetControlPanel(ControlsType controlsType);

private:
    void OnCreated() override;

    OrderedMap<ControlsType, Ref<ControlPanel>> panels;
    Ref<ControlPanel> activePanel;
};

}  // namespace Game::Character
