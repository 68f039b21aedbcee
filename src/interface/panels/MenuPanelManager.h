#pragma once

#include "foundation/Game.h"

namespace Platform {
class Animator;
}

namespace Game {

/// Shows one of its canvas's panels at a time. A panel is an object with an animator, whose flag "Open" is set while
/// it is shown. An audio source beside the manager plays at each change.
class MenuPanelManager final : public Component {
public:
    Ref<Animator> FirstOpen;  ///< optional

    static void Describe(Fields<MenuPanelManager>& fields);

    void OpenPanel(Ref<Animator> panelAnimator);
    /// Opens the panel or, if it is open already, the first one.
    void SwitchPanel(Ref<Animator> switchPanel);
    Ref<Animator> GetCurrentPanel() const;

    /// Clears the progress and keeps the settings.
    void ResetSaves();
    void ExitApplication();

private:
    void OnStart() override;

    Ref<Animator> currentPanelAnimator;
};

}  // namespace Game
