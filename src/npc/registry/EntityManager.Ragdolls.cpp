/*
 * Keeps the list of bodies that may still get up, and ends those around a point after a short
 * delay.
 */
#include "npc/registry/EntityManager.h"
#include "npc/ragdoll/RagdollStatus.h"
#include "npc/ragdoll/RagdollWakeUper.h"

namespace Game {
namespace {

constexpr float ReleaseDelay = 0.2f;  // s

Routine DeInitRagdoll(Ref<Enemy::RagdollWakeUper> wakeUper) {
    co_await Seconds(ReleaseDelay);
    wakeUper->DeInitRagdoll(/*mainObjectDead=*/true);
}

}  // namespace

void EntityManager::RegisterLivingRagdoll(Enemy::RagdollStatus& ragdoll) {
    // Keeps the list free of duplicates, and sweeps out empty entries on the way.
    UnregisterRagdoll(ragdoll);
    livingRagdolls.emplace_back(ragdoll);
}

void EntityManager::UnregisterRagdoll(Enemy::RagdollStatus& ragdoll) {
    std::erase_if(livingRagdolls, [&](const auto& entry) { return !entry || entry == &ragdoll; });
}

void EntityManager::ReturnAllLivingRagdollsAroundPoint(Vec3 point, float radius) {
    for (const Ref<Enemy::RagdollStatus>& ragdoll : livingRagdolls) {
        if (!ragdoll || !ragdoll->Object().IsActive() || ragdoll->WakeUper()->IsPlayer()) continue;
        // The delay also matters to this loop: DeInitRagdoll takes the ragdoll off the list being
        // walked.
        if (Distance(ragdoll->Position(), point) <= radius) ragdoll->Run(DeInitRagdoll(ragdoll->WakeUper()));
    }
}

}  // namespace Game
