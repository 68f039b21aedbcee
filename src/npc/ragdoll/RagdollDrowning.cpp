/*
 * Floats a ragdoll by pushing its hips toward the water surface at each physics step. Float must
 * come first, as a step without hips does nothing. A pooled ragdoll returns to its pool once out
 * of the player's sight.
 */
#include "npc/ragdoll/RagdollDrowning.h"

#include "foundation/pool/PoolManager.h"
#include "platform/physics/RigidBody.h"
#include "player/manager/PlayerManager.h"

namespace Game::Enemy {
namespace {

constexpr float FloatingForce = 1100;  // N for each metre of depth
constexpr float ClampVelocity = 0.5f;  // m/s of drift

}  // namespace

void RagdollDrowning::Float(SceneObject& ragdoll, SceneObject& hips, float waterHeight) {
    RagdollDrowning& drowning = ragdoll.GetOrAdd<RagdollDrowning>();
    drowning.waterHight = waterHeight;
    drowning.hips = hips.Require<RigidBody>();
    drowning.hips->SetVelocity(Zero);
}

void RagdollDrowning::OnPhysicsStep() {
    if (!hips) return;
    const Ref<PoolManager> pool = PoolManager::Instance();
    if (pool->PrefabOf(this) && !PlayerManager::Instance()->OnPlayerSignline(hips->Object()))
        return void(pool->ReturnToPool(this));

    const Vec3 position = hips->Position(), velocity = hips->Velocity();
    // Half a metre under, this is 550 N upward; above the surface the sign flips and pulls down.
    hips->AddForce(Up * FloatingForce * (waterHight - position.y));
    // Limits sideways drift only, leaving vertical speed to the floating force.
    hips->SetVelocity(WithY(glm::clamp(velocity, -ClampVelocity, ClampVelocity), velocity.y));
    hips->SetAngularVelocity(Flat(hips->AngularVelocity()));
    hips->Object().SetPosition(WithY(position, Lerp(position.y, waterHight, Time::Delta())));
}

}  // namespace Game::Enemy
