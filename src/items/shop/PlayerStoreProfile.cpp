/*
 * Keeps the current loadout in memory and moves it to and from the profile. Callers edit it
 * through the reference from CurrentLoadout, and nothing is stored until SaveLoadout. The helpers
 * at the top fix the key names that the stored maps use.
 */
#include "items/shop/PlayerStoreProfile.h"

#include "foundation/profile/BaseProfile.h"
#include "platform/core/Text.h"

namespace Game::Shop {
namespace {

// These strings are stored with the loadout, so a renamed key no longer matches what older saves
// hold.
constexpr std::string_view SkinKeys[] = {
    "HeadID",          "FaceID",
    "BodyID",          "ArmsID",
    "ForearmsID",      "HandsID",
    "UpperLegsID",     "LowerLegsID",
    "FootsID",         "HatID",
    "GlassID",         "MaskID",
    "LeftBraceletID",  "RightBraceletID",
    "LeftHuckleID",    "RightHuckleID",
    "LeftPalmID",      "RightPalmID",
    "LeftToeID",       "RightToeID",
    "ExternalBodyID",  "ExternalForearmsID",
    "ExternalFootsID",
};

PerEngine<Loadout> currentLoadout;

}  // namespace

// Every skin slot exists from the start, empty. Weapon slots do not; WeaponIn makes them on first
// use.
Loadout::Loadout() {
    for (const std::string_view key : SkinKeys) Skin.Append(std::string(key), 0);
}

std::string Loadout::KeyFromWeaponSlot(int slotIndex) {
    return fmt::format("{}{}", WeaponsKeyPrefix, slotIndex);
}

// "WeaponSlot3" gives 3, while "HatID" or a prefix followed by no number gives -1.
int Loadout::WeaponSlotFromKey(std::string_view key) {
    return key.starts_with(WeaponsKeyPrefix) ? ParseNumber<int>(key.substr(WeaponsKeyPrefix.size())).value_or(-1) : -1;
}

Loadout& PlayerStoreProfile::CurrentLoadout() {
    return *currentLoadout;
}

void PlayerStoreProfile::LoadLoadout() {
    // Null when nothing is saved, and an empty loadout then takes its place. Otherwise the
    // contents are copied, so later edits do not touch the stored object.
    const auto stored = BaseProfile::ResolveValueWitoutDefault<std::shared_ptr<Loadout>>(LoadoutSavingKey);
    if (!stored) Log::Warning("Cant find saved loadout. Creating new one.");
    *currentLoadout = stored ? *stored : Loadout();
}

void PlayerStoreProfile::SaveLoadout() {
    // A fresh copy each time, for the same reason.
    BaseProfile::StoreValue(std::make_shared<Loadout>(*currentLoadout), LoadoutSavingKey);
}

void PlayerStoreProfile::ClearLoadout() {
    // Only the saved loadout goes; the one in memory stays until LoadLoadout runs.
    BaseProfile::ClearValue(LoadoutSavingKey);
}

bool PlayerStoreProfile::GetOldWeapon(std::string_view weaponName) {
    return BaseProfile::ResolveValue(weaponName, false);
}

}  // namespace Game::Shop
