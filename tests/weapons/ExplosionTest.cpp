/*
 * Sets off pooled explosions and checks the damage, the push, the cover of a wall and the hero's
 * fall. Blast takes one explosion from the pool and expects it to be over as soon as Init returns,
 * so health can be read straight away. Boxes hang 200 metres up, away from the ground, while the
 * knockdown test uses the hero where he stands.
 */
#include "weapons/explosions/Explosion.h"

#include "city/props/PseudoDynamicObject.h"
#include "foundation/pool/PoolManager.h"
#include "npc/ragdoll/RagdollWakeUper.h"
#include "platform/physics/RigidBody.h"
#include "player/PlayerTest.h"

namespace Game {
namespace {

class ExplosionTest : public PlayerTest {
protected:
    static constexpr Vec3 Sky{0, 200, 0};

    void Blast(Vec3 place, float damage, float range, Effects::Explosion::Ignored ignored = {}) {
        const Ref<Effects::Explosion> explosion =
            PoolManager::Instance()->GetFromPool<Effects::Explosion>(prefab, place);
        explosion->Init(nullptr, damage, range, ignored);
        EXPECT_FALSE(explosion->IsLive());
    }

    /// Its near face is at that offset from the sky's centre.
    SceneObject& Box(Vec3 offset, std::string_view more) {
        SceneObject& box = Build(fmt::format(R"({{"BoxCollider": {{}}, {}}})", more));
        // A box one metre wide has its centre half a metre behind its near face: an offset of 5
        // along an axis puts the centre at 5.5.
        box.SetPosition(Sky + offset + Normalized(offset) * 0.5f);
        return box;
    }

    HitEntity& Victim(Vec3 offset) {
        // The second collider would bring a second hit if the blast counted colliders instead of
        // entities.
        HitEntity& victim =
            Box(offset, R"("layer": "Character", "BoxCollider#2": {}, "HitEntity": {})").Require<HitEntity>();
        victim.Initialization();
        return victim;
    }

    Ref<SceneObject> prefab = Template::Load("Explosion");
};

TEST_F(ExplosionTest, FadesWithDistanceHurtsOnceAndSparesTheShieldedAndTheIgnored) {
    const HitEntity &open = Victim(Right * 5.f), &shielded = Victim(Left * 5.f), &spared = Victim(Up * 2.f);
    Box(Left * 2.f, R"("layer": "SimpleStaticObject")");
    const SceneObject& prop = Box(Forward * 7.5f, R"("layer": "SmallDynamic", "PseudoDynamicObject": {})");
    // Only the parent is on the ignored list; the victim is spared because it hangs below it.
    const Ref<SceneObject> ignored[] = {SceneObject::Create("Owner")};
    spared.Object().SetParent(ignored[0]);

    Blast(Sky, 100, 10, ignored);
    // Damage is there at once, but the push shows up as velocity only after a physics step.
    Frames(2);
    // At 5 of 10 metres half is left: 100 * (1 - 5 / 10) = 50.
    EXPECT_NEAR(open.Health->Current, 50, 0.1f);
    EXPECT_EQ(shielded.Health->Current, 100);
    EXPECT_EQ(spared.Health->Current, 100);
    EXPECT_NEAR(prop.Require<RigidBody>().Velocity().z, 3, 0.01f) << "250 N·s, times 1.2, on 100 kg";

    // A range of zero must do no harm even to someone at the very centre.
    Blast(open.Position(), 100, 0);
    EXPECT_NEAR(open.Health->Current, 50, 0.1f);
}

TEST_F(ExplosionTest, KnocksTheHeroDownUnlessImmuneAndBreaksOffHisGetUp) {
    const Vec3 behind = Hero().Position() + Vec3(0, 0.5f, -6);
    // The immunity covers only the fall: he still loses health but stays on his feet.
    Hero().SetRDExpInvul(true);
    Blast(behind, 10, 10);
    EXPECT_LT(Hero().Health->Current, 100);
    EXPECT_TRUE(Hero().IsLive());

    Hero().SetRDExpInvul(false);
    Blast(behind, 10, 10);
    ASSERT_TRUE(Hero().CurrentRagdoll());
    const auto wakeUper = Hero().CurrentRagdoll()->GetInChildren<Enemy::RagdollWakeUper>();
    // The limit of 900 frames ends the wait if he never gets up, and the assertion after it then
    // reports that.
    for (int frame = 0; frame < 900 && wakeUper->CurrentState != Enemy::RagdollState::Animated; ++frame) Frames();
    ASSERT_EQ(wakeUper->CurrentState, Enemy::RagdollState::Animated);
    // He stood 6 metres ahead of the blast, so 7 means that he was thrown at least one metre
    // forward.
    EXPECT_GT(Hero().GetRagdollHips()->Position().z, behind.z + 7);

    // The second blast is placed by the hips, since the body has moved from where he stood, and
    // its damage of 1 serves only to knock him down.
    Blast(Hero().GetRagdollHips()->Position() + Vec3(0, 0.5f, -6), 1, 10);
    EXPECT_EQ(wakeUper->CurrentState, Enemy::RagdollState::Ragdolled);
}

}  // namespace
}  // namespace Game
