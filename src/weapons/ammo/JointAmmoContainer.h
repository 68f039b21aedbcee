#pragma once

#include "foundation/Game.h"

namespace Game::Character {
class CharacterStat;
}

namespace Game::Shop {
class GameItemAmmo;
}

namespace Game::Weapons {

/// The reserve that all of the player's guns of one type of ammunition share. It is stored as the owned amount of its
/// item.
class JointAmmoContainer : public Component {
public:
    Ref<Shop::GameItemAmmo> GameItemAmmo;

    static void Describe(Fields<JointAmmoContainer>& fields);

    virtual int GetAmmoCount() const { return ammoCount; }
    /// In memory only; a negative amount takes away.
    void Add(int amount) { ammoCount = ClampToInt(std::int64_t{GetAmmoCount()} + amount); }

    void SaveAmmo() const;
    /// Reads the stored amount.
    void UpdateAmmo();
    /// On the HUD, if the gun in the player's hand draws on it.
    void ShowAmmo() const;

private:
    int ammoCount = 0;
};

/// A reserve that is the player's stamina.
class EnergyAmmoContainer final : public JointAmmoContainer {
public:
    bool IsPlayer = false;  ///< otherwise it is an ordinary one

    static void Describe(Fields<EnergyAmmoContainer>& fields);

    int GetAmmoCount() const override;
};

}  // namespace Game::Weapons
