// Whom a fighter may attack, and which of them it picks.

#include "npc/combat/SmartHumanoidController.h"
#include "foundation/pool/PoolManager.h"
#include "npc/factions/FactionsManager.h"
#include "npc/ragdoll/RagdollStatus.h"
#include "npc/root/BaseNPC.h"
#include "npc/status/BaseStatusNPC.h"
#include "npc/status/DriverStatus.h"
#include "platform/physics/Collider.h"
#include "player/body/Player.h"
#include "player/manager/PlayerManager.h"

namespace Game::Enemy {

// Keeps the lists of possible targets and picks the nearest from them. Hits and sight feed the
// lists through AddPersonalTarget and AddTarget, which turn away friends and duplicates;
// FindNearesEnemyTarget then asks ChooseFrom for one list after another until one yields a target.
// Choosing also tidies: the dead and the lost are dropped on the way. The checks read
// currentStatus and rootTransform, which are held only between Init and DeInit.
bool SmartHumanoidController::IsFriend(const HitEntity& target) const {
    return FactionsManager::Instance()->GetRelations(currentStatus->Faction, target.Faction) == Relations::Friendly;
}

void SmartHumanoidController::AddPersonalTarget(Ref<HitEntity> newTarget) {
    if (!IsInited() || !newTarget || IsFriend(*newTarget)) return;
    // An attacker already listed is not added twice, but still goes on to AddTarget, since he may
    // have left the sight lists meanwhile.
    if (!std::ranges::count(personalTargets, newTarget)) personalTargets.push_back(newTarget);
    AddTarget(newTarget, false);
    // The hero's seat goes back to its pool when he gets out, and he is the target again.
    const Ref<DriverStatus> seat = newTarget.As<DriverStatus>();
    if (seat && seat->IsPlayer())
        PoolManager::Instance()->AddBeforeReturnEvent(seat, {this, &SmartHumanoidController::PlayerSeatReturned});
}

void SmartHumanoidController::PlayerSeatReturned(SceneObject& seat) {
    // A fighter that has gone home since, and perhaps been lent out again, no longer owes him anything.
    if (!std::erase(personalTargets, Ref<HitEntity>(seat.Get<DriverStatus>()))) return;
    if (const Ref<PlayerManager> players = PlayerManager::Instance()) AddPersonalTarget(players->PlayerAsTarget());
}

void SmartHumanoidController::AddTarget(Ref<HitEntity> newTarget, bool toSecondary) {
    if (!IsInited() || !newTarget || IsFriend(*newTarget)) return;
    if (newTarget == currentStatus || newTarget->Object().IsUnder(*rootTransform)) return;
    std::vector<Ref<HitEntity>>& list = toSecondary ? secondaryTargetInSightSensor : targetInSightSensor;
    if (!std::ranges::count(list, newTarget)) list.push_back(newTarget);
}

void SmartHumanoidController::RemoveTarget(Ref<HitEntity> oldTarget, bool fromSighnLine) {
    if (!IsInited()) return;
    // Personal targets stay listed here whoever leaves; with `fromSighnLine` false even the hero
    // is dropped from both sight lists.
    if (fromSighnLine && oldTarget.As<Player>()) return;
    std::erase(targetInSightSensor, oldTarget);
    std::erase(secondaryTargetInSightSensor, oldTarget);
}

// Erases by value, so an empty reference passed in clears the empty entries from all three lists
// at once.
void SmartHumanoidController::DropFromLists(const Ref<HitEntity>& target) {
    std::erase(personalTargets, target);
    std::erase(targetInSightSensor, target);
    std::erase(secondaryTargetInSightSensor, target);
}

bool SmartHumanoidController::PassesFilter(const HitEntity& target, bool personal) const {
    const Relations relations = FactionsManager::Instance()->GetRelations(currentStatus->Faction, target.Faction);
    // Relations are asked anew at each choice. A neutral who struck it passes as personal, while
    // the same neutral merely seen passes only for a maniac.
    if (personal || IsFCKingManiac) return relations != Relations::Friendly;
    return relations == Relations::Hostile;
}

bool SmartHumanoidController::StandsForPlayer(const HitEntity& target) const {
    if (dynamic_cast<const Player*>(&target)) return true;
    if (const auto* seat = dynamic_cast<const DriverStatus*>(&target)) return seat->IsPlayer();
    if (dynamic_cast<const RagdollStatus*>(&target)) {
        const Ref<PlayerManager> players = PlayerManager::Instance();
        const Ref<SceneObject> ragdoll = players ? players->PlayerRagdoll() : nullptr;
        // Another character's ragdoll does not count: the target must belong to the hero's own.
        return ragdoll && target.Object().IsUnder(*ragdoll);
    }
    return false;
}

Vec3 SmartHumanoidController::ClosestPointOf(const HitEntity& target) const {
    // Measured to the near side of the bounds, so a long vehicle counts from its flank: 2 m to the
    // side gives 4 m², though its middle may be 4 m off, which would give 16.
    return target.MainCollider ? target.MainCollider->WorldBounds().ClosestPoint(Position()) : target.Position();
}

float SmartHumanoidController::RangeToEntity(const HitEntity& target) const {
    return LengthSquared(ClosestPointOf(target) - rootTransform->Position());
}

float SmartHumanoidController::RangeToPoint(Vec3 point) const {
    return LengthSquared(point - rootTransform->Position());
}

Ref<HitEntity> SmartHumanoidController::FindNearesEnemyTarget(float& minRange) {
    minRange = Infinity;
    if (personalTargets.empty() && targetInSightSensor.empty() && secondaryTargetInSightSensor.empty()) {
        if (DebugLog) Log::Info("Вокруг ни души");
        return nullptr;
    }
    // The order of the lists outranks distance: an attacker 20 m off (400) is taken before someone
    // seen at 3 m (9). A list that yields nobody leaves `minRange` at infinity for the next.
    Ref<HitEntity> chosen = ChooseFrom(personalTargets, /*personal=*/true, /*toSecondary=*/false, minRange);
    if (!chosen) chosen = ChooseFrom(targetInSightSensor, false, false, minRange);
    if (!chosen) chosen = ChooseFrom(secondaryTargetInSightSensor, false, true, minRange);
    chosen = ThroughArmour(chosen);
    if (DebugLog) {
        if (chosen) {
            Log::Info("Выбрал целью {}", chosen->Object().Name());
        } else {
            Log::Info("Не нашел подходящей цели");
        }
    }
    return chosen;
}

Ref<HitEntity> SmartHumanoidController::ChooseFrom(std::vector<Ref<HitEntity>>& list, bool personal, bool toSecondary,
                                                   float& minRange) {
    // The list is walked over a copy: standing in for the hero adds to it, and the lost are dropped from it.
    choiceCopy.assign(list.begin(), list.end());
    Ref<HitEntity> chosen;
    for (const Ref<HitEntity>& candidate : choiceCopy) {
        if (!candidate) {
            DropFromLists(candidate);
            continue;
        }
        if (!PassesFilter(*candidate, personal)) continue;
        if (!candidate->IsLive()) {
            const Ref<PlayerManager> players = PlayerManager::Instance();
            // A hero who has changed form, say from his body to a seat, is replaced by his present
            // one. The newcomer goes into the list, not the copy, so this walk does not reach him.
            if (StandsForPlayer(*candidate) && players) {
                // While he is getting in or out, his body keeps its place in the list unless it is
                // dead.
                const bool heroBoarding = candidate.As<Player>() && players->IsGettingInOrOut();
                if (!heroBoarding) {
                    DropFromLists(candidate);
                    if (personal) {
                        AddPersonalTarget(players->PlayerAsTarget());
                    } else {
                        AddTarget(players->PlayerAsTarget(), toSecondary);
                    }
                }
            } else {
                DropFromLists(candidate);
            }
        }
        if (candidate->IsDead()) {
            DropFromLists(candidate);
            continue;
        }
        const float range = RangeToEntity(*candidate);
        // Strictly nearer, so of two at equal range the one listed first wins.
        if (range < minRange) {
            minRange = range;
            chosen = candidate;
        }
    }
    choiceCopy.clear();
    return chosen;
}

}  // namespace Game::Enemy
