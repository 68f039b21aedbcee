#pragma once

#include "foundation/Single.h"
#include "weapons/WeaponTypes.h"
#include "weapons/ammo/JointAmmoContainer.h"

namespace Game::Weapons {

/// Keeps the player's reserves, which are the containers below it, and takes in what he picks up or buys.
class AmmoManager final : public Component, public Single<AmmoManager, IfMissing::Search> {
public:
    static void Describe(Fields<AmmoManager>& fields);

    /// Possibly none.
    Ref<JointAmmoContainer> GetContainer(AmmoTypes neededType);
    /// Unless its type has one. It holds what is stored or, for an item that was never owned, one stack.
    void CreateContainer(Shop::GameItemAmmo& incAmmoItem);

    // Both add one stack, and store it.
    void AddContainer(Shop::GameItemAmmo& incAmmoItem);
    void AddAmmo(AmmoTypes neededType);

    /// After the stored amount has changed.
    void UpdateAmmo(AmmoTypes neededType);

private:
    void Init();

    std::vector<Ref<JointAmmoContainer>> ammoContainers;
    bool inited = false;
};

}  // namespace Game::Weapons
