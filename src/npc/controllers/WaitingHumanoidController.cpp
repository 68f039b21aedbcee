/*
 * Holds an NPC in a waiting pose with a weapon kit borrowed from the pool. Init takes the kit and
 * shows one gun, ChangeWaitState picks the pose by whether there is a gun, and each frame turns an
 * aiming NPC toward its disturber. DeInit resets the pose and returns the kit whole, so each Init
 * needs its DeInit before the next one.
 */
#include "npc/controllers/WaitingHumanoidController.h"

#include <ranges>

#include "foundation/pool/PoolManager.h"
#include "npc/combat/WeaponForSmartHumanoidNPC.h"
#include "npc/root/BaseNPC.h"
#include "npc/root/SpecificNPCLinks.h"
#include "npc/status/BaseStatusNPC.h"
#include "platform/animation/Animator.h"
#include "weapons/RangedWeapon.h"

namespace Game::Enemy {
namespace {

constexpr AnimatorParameter WaitTypeHash = "WaitType";
constexpr AnimatorParameter WeaponTypeHash = "RangedWeaponType";
constexpr AnimatorParameter IsTransformerHash = "IsTransformer";

}  // namespace

void WaitingHumanoidController::Describe(Fields<WaitingHumanoidController>& fields) {
    fields.Extends<BaseControllerNPC>();
    fields.Watch("currentWaitingType", &WaitingHumanoidController::currentWaitingType);
    fields.Watch("haveRangedWeapon", &WaitingHumanoidController::haveRangedWeapon);
    fields.Watch("currentInitedWeapons", &WaitingHumanoidController::currentInitedWeapons);
}

Ref<Animator> WaitingHumanoidController::NpcAnimator() const {
    const Ref<BaseNPC> npc = CurrentControlledNpc();
    return npc ? npc->NPCAnimator : nullptr;
}

void WaitingHumanoidController::Init(BaseNPC& controlledNPC) {
    BaseControllerNPC::Init(controlledNPC);
    TakeKit(controlledNPC);
}

// Relies on the cleared state PutKitBack leaves behind: if haveRangedWeapon were still true, every
// gun of the new kit would be hidden. Without links or a kit to copy it does nothing, and the NPC
// counts as unarmed.
void WaitingHumanoidController::TakeKit(BaseNPC& npc) {
    const Ref<SpecificNPCLinks> links = npc.SpecificNpcLinks;
    if (!links || !links->UsingWeapons) return;
    currentInitedWeapons = PoolManager::Instance()->GetFromPool(links->UsingWeapons);
    currentInitedWeapons->Object().SetParent(Object(), Keep::LocalPose);
    currentInitedWeapons->Object().SetLocalPose({Zero, NoRotation});
    currentWeapons = currentInitedWeapons->weaponsInCase;
    if (currentWeapons.empty()) currentWeapons = currentInitedWeapons->GetAllInChildren<Weapon>(Inactive::Include);

    // The kit lists its best gun last.
    for (const Ref<Weapon>& weapon : currentWeapons | std::views::reverse) {
        const Ref<RangedWeapon> ranged =
            weapon->Archetype == WeaponArchetype::Ranged ? weapon.As<RangedWeapon>() : nullptr;
        // True for one weapon at most, the first ranged one met from the end. In a kit of knife,
        // pistol and rifle the rifle is shown, the pistol is hidden because a gun is already out,
        // and the knife because it is not ranged.
        const bool shown = ranged && !haveRangedWeapon;
        weapon->Object().SetActive(shown);
        if (!shown) continue;
        shownWeapon = weapon;
        haveRangedWeapon = true;
        if (const Ref<Animator> animator = NpcAnimator())
            animator->SetInt(WeaponTypeHash, int(ranged->RangedWeaponType));
    }
    // Part of the kit now hangs on the NPC's hand, outside the kit's own object, and PutKitBack
    // has to fetch it.
    if (currentInitedWeapons->RightHandWeaponPlaceholder && links->RightHand) {
        currentInitedWeapons->RightHandWeaponPlaceholder->SetParent(links->RightHand, Keep::LocalPose);
    }
}

void WaitingHumanoidController::ChangeWaitState(WaitingType waitType) {
    const Ref<BaseNPC> npc = CurrentControlledNpc();
    const Ref<Animator> animator = NpcAnimator();
    // Without a live animator the request is dropped and not remembered, so currentWaitingType
    // keeps naming the last pose really sent.
    if (!npc || !animator || !animator->IsLive()) return;
    // An unarmed NPC asked for FakeAiming gets Funky, and since OnFrame turns only for FakeAiming,
    // it does not follow its disturber either.
    if (!haveRangedWeapon && waitType != WaitingType::Normal) waitType = WaitingType::Funky;
    animator->SetInt(WaitTypeHash, int(waitType));
    animator->SetBool(IsTransformerHash, npc->StatusNpc && npc->StatusNpc->IsTransformer());
    currentWaitingType = waitType;
}

void WaitingHumanoidController::OnFrame() {
    const Ref<BaseNPC> npc = CurrentControlledNpc();
    if (!IsInited() || !npc || currentWaitingType != WaitingType::FakeAiming || !npc->LastDesturber) return;
    const Vec3 target = WithY(npc->LastDesturber->Position(), Position().y);
    const Vec3 toTarget = target - npc->Position();
    // A disturber straight above or below gives no horizontal direction to look along, so the NPC
    // keeps its facing.
    if (Length(Flat(toTarget)) > 0) npc->Object().SetRotation(LookRotation(Flat(toTarget)));
}

void WaitingHumanoidController::OnEnabled() {
    // The NPC comes back from a ragdoll with its animator started afresh.
    const Ref<Animator> animator = NpcAnimator();
    if (!IsInited() || !animator) return;
    if (const Ref<RangedWeapon> ranged = shownWeapon.As<RangedWeapon>()) {
        animator->SetInt(WeaponTypeHash, int(ranged->RangedWeaponType));
    }
    // Sends the remembered pose directly; it has already been through the gun check in
    // ChangeWaitState.
    animator->SetInt(WaitTypeHash, int(currentWaitingType));
}

void WaitingHumanoidController::DeInit() {
    // Comes first, while the NPC and its animator can still be reached. Normal is accepted with or
    // without a gun.
    ChangeWaitState(WaitingType::Normal);
    PutKitBack();
    BaseControllerNPC::DeInit();
}

void WaitingHumanoidController::PutKitBack() {
    const Ref<WeaponForSmartHumanoidNPC> kit = std::exchange(currentInitedWeapons, nullptr);
    // Undoes the hiding done in TakeKit, so that the next borrower does not receive a kit with
    // switched-off weapons.
    for (const Ref<Weapon>& weapon : currentWeapons) {
        if (weapon) weapon->Object().SetActive(true);
    }
    currentWeapons.clear();
    shownWeapon = nullptr;
    haveRangedWeapon = false;
    if (!kit) return;
    // Must precede the return to the pool, or the placeholder would stay on this NPC's hand and be
    // missing from the kit.
    if (kit->RightHandWeaponPlaceholder) kit->RightHandWeaponPlaceholder->SetParent(kit->Object(), Keep::LocalPose);
    PoolManager::Instance()->ReturnToPool(kit);
}

}  // namespace Game::Enemy
