/*
 * Keeps ammunition counts in containers, and stores them with the shop under the ID of each
 * ammunition item. The containers are gathered from the manager's children on first use, and
 * CreateContainer adds one for a type that has none. Adding a stack changes the count, saves it
 * and refreshes the HUD, in that order; UpdateAmmo goes the other way and takes the count from the
 * shop.
 */
#include "weapons/ammo/AmmoManager.h"

#include "items/progress/StatsManager.h"
#include "items/shop/ShopManager.h"
#include "items/tree/GameItemAmmo.h"
#include "player/body/Player.h"
#include "player/manager/PlayerManager.h"
#include "weapons/RangedWeapon.h"
#include "weapons/WeaponController.h"

namespace Game::Weapons {
namespace {

using Shop::ShopManager;

void AddStack(JointAmmoContainer& container, const Shop::GameItemAmmo& item) {
    // SaveAmmo stores the whole count, not the stack, so it has to come after the addition.
    container.Add(item.ShopVariables.PerStackAmount);
    container.SaveAmmo();
    container.ShowAmmo();
}

}  // namespace

// The containers

void JointAmmoContainer::Describe(Fields<JointAmmoContainer>& fields) {
    fields.Add("GameItemAmmo", &JointAmmoContainer::GameItemAmmo);
    fields.Watch("ammoCount", &JointAmmoContainer::ammoCount);
}

void JointAmmoContainer::SaveAmmo() const {
    ShopManager::Instance()->SetBoughtItemValue(GameItemAmmo->ID, GetAmmoCount());
}

void JointAmmoContainer::UpdateAmmo() {
    // The shop's amount replaces the count, so whatever was not saved before is lost.
    ammoCount = ShopManager::Instance()->GetBoughtItemsAmount(GameItemAmmo->ID, /*inGems=*/false);
    ShowAmmo();
}

void JointAmmoContainer::ShowAmmo() const {
    const Ref<PlayerManager> players = PlayerManager::IfAny();
    const Ref<WeaponController> hand = players ? players->WeaponController() : nullptr;
    const Ref<RangedWeapon> gun = hand ? hand->CurrentWeapon().As<RangedWeapon>() : nullptr;
    // The HUD shows the ammunition of the gun in hand, so a container that does not feed it leaves
    // the text alone. With no player, controller or gun there is nothing to refresh.
    if (gun && gun->AmmoContainer == this) hand->UpdateAmmoText();
}

void EnergyAmmoContainer::Describe(Fields<EnergyAmmoContainer>& fields) {
    fields.Extends<JointAmmoContainer>();
    fields.Add("IsPlayer", &EnergyAmmoContainer::IsPlayer);
}

int EnergyAmmoContainer::GetAmmoCount() const {
    if (!IsPlayer) return JointAmmoContainer::GetAmmoCount();
    // The player's energy is his stamina, cut to whole units: 7.9 counts as 7. The stored count
    // serves only the others.
    return TruncateToInt(PlayerManager::Instance()->Player()->stats->stamina->Current);
}

// The manager

void AmmoManager::Describe(Fields<AmmoManager>& fields) {
    fields.Method("AddAmmo", &AmmoManager::AddAmmo);
}

void AmmoManager::Init() {
    // The flag is set before the work, so a call that came back here while the containers update
    // would return at once.
    if (std::exchange(inited, true)) return;
    ammoContainers = GetAllInChildren<JointAmmoContainer>();
    for (const Ref<JointAmmoContainer>& container : ammoContainers) container->UpdateAmmo();
}

Ref<JointAmmoContainer> AmmoManager::GetContainer(AmmoTypes neededType) {
    Init();
    for (const Ref<JointAmmoContainer>& container : ammoContainers) {
        // Reads the item of each container it passes, so GameItemAmmo must be set on all of them.
        if (container->GameItemAmmo->AmmoType == neededType) return container;
    }
    return nullptr;
}

void AmmoManager::CreateContainer(Shop::GameItemAmmo& incAmmoItem) {
    if (GetContainer(incAmmoItem.AmmoType)) return;
    auto& container = SceneObject::Create(EnumName(incAmmoItem.AmmoType), Object()).Add<JointAmmoContainer>();
    // Must be set before UpdateAmmo, which reads the item's ID to ask the shop.
    container.GameItemAmmo = incAmmoItem;
    ammoContainers.emplace_back(container);
    container.UpdateAmmo();
    // An item not owned yet starts with one stack, while an owned one keeps the amount just read.
    // UpdateAmmo has to run first, since it would overwrite the stack.
    if (!ShopManager::Instance()->ItemIsBoughtAlredy(incAmmoItem)) {
        container.Add(incAmmoItem.ShopVariables.PerStackAmount);
    }
}

void AmmoManager::AddContainer(Shop::GameItemAmmo& incAmmoItem) {
    Init();
    for (const Ref<JointAmmoContainer>& container : ammoContainers) {
        // A known item gets its stack here and is done; only a new one goes on to CreateContainer.
        if (container->GameItemAmmo->ID == incAmmoItem.ID) return AddStack(*container, incAmmoItem);
    }
    CreateContainer(incAmmoItem);
}

void AmmoManager::AddAmmo(AmmoTypes neededType) {
    if (neededType == AmmoTypes::None) return;
    if (const Ref<JointAmmoContainer> container = GetContainer(neededType)) {
        AddStack(*container, *container->GameItemAmmo);
    }
}

void AmmoManager::UpdateAmmo(AmmoTypes neededType) {
    // A type without a container is passed over, and none is created for it.
    if (const Ref<JointAmmoContainer> container = GetContainer(neededType)) container->UpdateAmmo();
}

}  // namespace Game::Weapons
