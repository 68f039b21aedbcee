#pragma once

#include "foundation/Game.h"

namespace Game {

/// Lets the back key click the button beside it. Of several that are shown, the one that appeared last gets the key,
/// so that one press goes back one step.
class BackButton final : public Component {
public:
    static void Describe(Fields<BackButton>& fields);

    /// Off while something is up that must not be skipped. It outlives the scene.
    static bool BackButtonsActive();
    static void ChangeBackButtonsStatus(bool active);

    void PressButton();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
};

}  // namespace Game
