#pragma once

#include "foundation/pool/PoolManager.h"
#include "npc/root/BaseNPC.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "platform/animation/Animator.h"
#include "player/body/Player.h"
#include "player/manager/PlayerManager.h"
#include "support/GameTest.h"

namespace Game::Enemy {

/// People of the city on the proving ground, with the hero at its centre.
class PeopleTest : public GameTest {
protected:
    PeopleTest() {
        LoadScene("PeopleYard");
        Play(0.2);
    }

    /// A person as the city takes one from its pool, facing along `yaw` degrees.
    static BaseNPC& Take(Vec3 at, float yaw = 0, std::string_view name = "NPC") {
        const Ref<BaseNPC> npc =
            PoolManager::Instance()->GetFromPool<BaseNPC>(Ref(&Template::Load(name)), at, FromEuler(0, yaw, 0));
        return *npc;
    }
    static HumanoidStatusNPC& Status(BaseNPC& npc) { return npc.Require<HumanoidStatusNPC>(); }
    static Character::Player& Hero() { return *PlayerManager::Instance()->Player(); }
    static bool InUse(BaseNPC& npc) { return PoolManager::Instance()->PrefabOf(npc) && npc.Object().IsActive(); }

    /// The ragdolls that the pool has lent, living or dead.
    static std::vector<Ref<SceneObject>> Ragdolls() {
        std::array<Ref<Animator>, 32> taken;  // people, ragdolls and behaviours have one
        const int count = PoolManager::Instance()->GetItemInUse<Animator>(taken);
        std::vector<Ref<SceneObject>> ragdolls;
        for (int i = 0; i < count; ++i) {
            if (taken[i]->Object().FindChild("metarig/hips")) ragdolls.push_back(taken[i]->Object());
        }
        return ragdolls;
    }

    bool Within(float seconds, FunctionRef<bool()> condition) {
        for (const float end = Time::Now() + seconds; !condition() && Time::Now() < end;) Frames();
        return condition();
    }
};

}  // namespace Game::Enemy
