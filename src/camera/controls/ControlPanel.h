#pragma once

#include "camera/controls/Controls.h"
#include "foundation/Game.h"

namespace Platform {
class Animator;
}

namespace Game::Character {

/// The on-screen controls of one kind of body. Opening and closing it switch its widgets on and off.
class ControlPanel : public Component {
public:
    Character::ControlsType ControlsType = Character::ControlsType::None;

    static void Describe(Fields<ControlPanel>& fields);

    virtual void OnOpen() {}
    virtual void OnClose() {}

    Character::ControlsType GetPanelType() const { return ControlsType; }
    Ref<Animator> GetPanelAnimator() const;
};

/// A panel inside a SubPanelsController, which the manager does not list.
class SubPanel : public ControlPanel {};

/// A panel that shows one of several sub-panels, and remembers which while it is closed.
class SubPanelsController final : public ControlPanel {
public:
    std::vector<Ref<SceneObject>> ControlPanels;

    static void Describe(Fields<SubPanelsController>& fields);

    using ControlPanel::OnOpen;
    /// An index that it does not have changes nothing.
    void OnOpen(int index);

private:
    static void CheckControlPanel(Ref<SceneObject> panel, bool open);

    int currentPanelIndex = 0;
};

}  // namespace Game::Character
