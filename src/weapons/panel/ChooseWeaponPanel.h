#pragma once

#include "foundation/Single.h"

namespace Game::Weapons {

/// The panel from which the player takes a weapon in hand. The game stands still while it is open.
class ChooseWeaponPanel final : public Component {
public:
    static void Describe(Fields<ChooseWeaponPanel>& fields);

    /// Not while he is in a vehicle.
    void OpenPanel();
    void ClosePanel();
};

/// Lets the panel's buttons close it.
class WeaponManager final : public Component, public Single<WeaponManager, IfMissing::None> {
public:
    Ref<ChooseWeaponPanel> chooseWeaponPanel;

    static void Describe(Fields<WeaponManager>& fields);

    void CloseWeaponPanel() { chooseWeaponPanel->ClosePanel(); }

private:
    void OnCreated() override { ReplaceInstance(); }
};

}  // namespace Game::Weapons
