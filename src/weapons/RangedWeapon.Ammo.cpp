// A gun's cartridge, its reserve, and the reload between the two.

#include "weapons/RangedWeapon.h"
#include "items/progress/StatsManager.h"
#include "player/body/Player.h"
#include "player/manager/PlayerManager.h"
#include "weapons/ammo/JointAmmoContainer.h"

namespace Game::Weapons {
namespace {

// Keeps ShotsInStamina from dividing by zero when the cost it is given is 0.
constexpr float LeastEnergyCost = 0.001f;

}  // namespace

// For a player's gun that runs on stamina the count is worked out afresh at each call, so
// IsCartridgeEmpty follows the stamina and not the cartridge.
int RangedWeapon::AmmoInCartridgeCount() const {
    return player && EnergyCost > 0 ? ShotsInStamina(EnergyCost) : ammoInCartridgeCount;
}

int RangedWeapon::ShotsInStamina(float cost) const {
    // Part of a shot does not count: 25 stamina at a cost of 10 pays for 2.
    return TruncateToInt(player->stats->stamina->Current / std::max(cost, LeastEnergyCost));
}

std::string RangedWeapon::AmmoCountText() const {
    return IsFiniteAmmo ? fmt::format("{} / {}", ammoInCartridgeCount, Reserve())
                        : std::to_string(ammoInCartridgeCount);
}

void RangedWeapon::ChangeAmmo(int amount) {
    if (amount > 0) {
        AddToReserve(amount);
    } else if (player && EnergyCost != 0) {
        // One EnergyCost goes for the -1 that PrepareAttack passes, and the cartridge stays as it
        // is.
        player->stats->stamina->Change(-EnergyCost);
    } else {
        ammoInCartridgeCount += amount;
    }
    AmmoChangedEvent(*this);
}

// The reload

void RangedWeapon::CheckRecharge() {
    const bool hasMore = Reserve() > 0 || !IsFiniteAmmo;
    // A full cartridge or a reload already under way makes this a no-op, so it can be called as
    // often as the trigger is asked about.
    if (!IsRecharging && hasMore && ammoInCartridgeCount < AmmoCartridgeCapacity) RechargeCall();
}

Routine RangedWeapon::Recharge() {
    RechargeStart();
    co_await Seconds(RechargeDelay);
    RechargeFinish();
}

void RangedWeapon::RechargeStart() {
    IsRecharging = true;
    rechargeStartTime = Time::Now();
    RechargeStartedEvent(*this);
    if (BigGun) ShowWeaponObjects(true);
}

void RangedWeapon::RechargeFinish() {
    IsRecharging = false;
    if (IsFiniteAmmo) {
        // With a capacity of 30, 12 loaded and 10 in reserve, min(10, 18) moves 10 and leaves 22
        // loaded. The outer max stops rounds from flowing backwards when the cartridge holds more
        // than its capacity.
        const int taken = std::max(std::min(Reserve(), AmmoCartridgeCapacity - ammoInCartridgeCount), 0);
        ammoInCartridgeCount += taken;
        AddToReserve(-taken);
    } else {
        ammoInCartridgeCount = AmmoCartridgeCapacity;
    }
    AmmoChangedEvent(*this);
    SaveReserve();
}

void RangedWeapon::CancelRecharge() {
    // A stopped routine never reaches RechargeFinish, so the flag has to be cleared here. No
    // rounds are lost, since they move only at the end of a reload.
    Stop(recharging);
    IsRecharging = false;
}

float RangedWeapon::GetRechargeStatus() const {
    // Half a second into a delay of 2 gives 0.25; a delay of 0 counts as done and avoids the
    // division.
    return RechargeDelay > 0 ? (Time::Now() - rechargeStartTime) / RechargeDelay : 1;
}

void RangedWeapon::Discharge() {
    const int unloaded = std::exchange(ammoInCartridgeCount, 0);
    // Rounds of an unlimited gun cost nothing to load, so returning them would make the reserve
    // grow with each change of weapon.
    if (!IsFiniteAmmo) return;
    AddToReserve(unloaded);
    SaveReserve();
}

// The reserve

int RangedWeapon::Reserve() const {
    return AmmoContainer ? AmmoContainer->GetAmmoCount() : AmmoOutOfCartridgeCount;
}

void RangedWeapon::AddToReserve(int amount) {
    AmmoContainer ? AmmoContainer->Add(amount) : void(AmmoOutOfCartridgeCount += amount);
}

void RangedWeapon::SaveReserve() const {
    // Only a shared container that belongs to the default player is saved; a reserve kept in the
    // gun itself is not.
    if (!AmmoContainer || EnergyCost > 0) return;
    const Ref<PlayerManager> players = PlayerManager::IfAny();
    if (players && player == players->DefaulPlayer()) AmmoContainer->SaveAmmo();
}

}  // namespace Game::Weapons
