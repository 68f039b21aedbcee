#include "npc/ragdoll/RagdollDrowning.h"

#include "foundation/pool/PoolManager.h"
#include "platform/physics/RigidBody.h"
#include "player/manager/PlayerManager.h"

namespace Game::Enemy {
namespace {

// The hips carry the whole body, which sags below where they are drawn to: the back should break the surface, or the
// camera that looks down on the drowned finds nothing but water.
constexpr float FloatingForce = 4000;  // N for each metre of depth
constexpr float Awash = 0.3f;          // m above the surface that the hips are drawn to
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
    const float floatsAt = waterHight + Awash;
    hips->AddForce(Up * FloatingForce * (floatsAt - position.y));
    hips->SetVelocity(WithY(glm::clamp(velocity, -ClampVelocity, ClampVelocity), velocity.y));
    hips->SetAngularVelocity(Flat(hips->AngularVelocity()));
    hips->Object().SetPosition(WithY(position, Lerp(position.y, floatsAt, Time::Delta())));
}

}  // namespace Game::Enemy
