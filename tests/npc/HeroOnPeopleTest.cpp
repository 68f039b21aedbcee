/*
 * Checks the hero's kick, rope, fists, blasts and gas on people from the pool. A person who falls
 * is switched off and a ragdoll takes his place, so the tests read the throw from the ragdoll's
 * hips and wait until the person is active again without a ragdoll. Blows may touch several
 * colliders of one body, and several tests measure the exact loss of health to see that it is hurt
 * once.
 */
#include "PeopleTest.h"
#include "camera/CameraManager.h"
#include "items/progress/StatsManager.h"
#include "npc/ragdoll/RagdollWakeUper.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "player/kick/SuperKick.h"
#include "player/manager/PlayerManager.h"
#include "weapons/WeaponController.h"
#include "weapons/areas/DamageOverTimeArea.h"
#include "weapons/explosions/Explosion.h"

namespace Game::Enemy {
namespace {

using Type = BaseNPC::NPCControllerType;

/// The hero's powers and weapons on passers-by, who fall as ragdolls and get up again.
class HeroOnPeopleTest : public PeopleTest {
protected:
    // The scene gets a second to settle before a test begins.
    HeroOnPeopleTest() { Play(1); }

    static HumanoidStatusNPC& At(Vec3 place) { return Status(Take(place, 0, "TestPerson")); }
    static HumanoidStatusNPC& InFront(float metres) {
        return At(Hero().Position() + Hero().Object().Forward() * metres);
    }
    static Vec3 HipsVelocity(const HumanoidStatusNPC& person) {
        return person.GetRagdollHips()->Require<RigidBody>().Velocity();
    }

    // The key is held for three frames. Its release is posted last, with no frame after it, so a
    // caller has to play on before pressing again.
    void Press(std::string_view key) {
        Input::Post(KeyEvent{Key(key), true});
        Frames(3);
        Input::Post(KeyEvent{Key(key), false});
    }

    // Ask this only after the fall has been seen, since it also holds for somebody who was never
    // knocked down.
    bool GetsUp(const HumanoidStatusNPC& person) {
        return Within(12, [&] { return person.Object().IsActive() && !person.CurrentRagdoll(); });
    }
};

TEST_F(HeroOnPeopleTest, AKickThrowsHimDownAndHeGetsUpAndOneThatKillsByTheHeadIsTheAbilitys) {
    HumanoidStatusNPC& person = InFront(1.2f);
    // The kick is refused until its conditions hold, and a key pressed too early would be lost.
    ASSERT_TRUE(Within(1, [] { return Hero().GetInChildren<Character::SuperKick>()->KickConditions(); }));
    Press("X");
    Play(0.6);
    ASSERT_FALSE(person.Object().IsActive()) << "a ragdoll lies in his place";
    EXPECT_GT(Dot(HipsVelocity(person), Hero().Object().Forward()), 2);
    // He starts with 150, so the kick takes 100.
    EXPECT_EQ(person.Health->Current, 50);
    EXPECT_EQ(person.Npc()->LastDesturber, Ref<HitEntity>(Hero()));
    EXPECT_TRUE(GetsUp(person));
    // His fall may have hurt him a little more, but the blow is not undone by getting up.
    EXPECT_LE(person.Health->Current, 50);
    EXPECT_GT(person.Health->Current, 40);
    // He leaves the place in front of the hero, so that the second kick meets nobody else.
    PoolManager::Instance()->ReturnToPool(person);

    // The kick sees only the limbs of this one, through which the kill is marked as the ability's.
    HumanoidStatusNPC& struck = InFront(1.2f);
    struck.Object().SetLayer(Layers::Named("Default"));
    // 80 is less than the kick's 100, so this one dies of it.
    struck.Health->Current = 80;
    // The first kick cost stamina. It is filled up again, and three seconds pass before the next
    // one.
    Hero().stats->stamina->Set(100);
    Play(3);
    Press("X");
    Play(0.6);
    EXPECT_TRUE(struck.Dead);
    EXPECT_EQ(struck.KilledByAbillity, WeaponNameList::Ability);
}

TEST_F(HeroOnPeopleTest, TheRopeYanksHimTowardTheHeroAndHeMeansToFightWhenHeIsUp) {
    SceneObject& view = CameraManager::Instance()->ViewCamera->Object();
    // The aim runs along the camera's view, not the hero's facing. He stands 1.3 m below that
    // line, so that the rope meets his upper body and not his feet.
    HumanoidStatusNPC& person = At(view.Position() + view.Forward() * 12.f - Up * 1.3f);
    Play(0.2);
    Press("Q");
    ASSERT_TRUE(Within(2, [&] { return !person.Object().IsActive(); }));
    // A negative speed along the view means back toward the camera, and the check on y below means
    // that he is lifted as well.
    EXPECT_LT(Dot(HipsVelocity(person), view.Forward()), -4) << "toward him";
    EXPECT_GT(HipsVelocity(person).y, 3);
    EXPECT_NE(person.Npc()->CurrentControllerType(), Type::Simple) << "he waits for a fight, or fights";
    EXPECT_TRUE(GetsUp(person));
}

TEST_F(HeroOnPeopleTest, ABlastHurtsEachOnceByAnyOfHisCollidersAndThrowsThemAway) {
    const Vec3 centre = Hero().Position() + Hero().Object().Forward() * 12.f;
    // The two stand on opposite sides at 2 and 5 m, so one blast shows both that it throws outward
    // and that it weakens with distance.
    HumanoidStatusNPC& near = At(centre + Right * 2.f);
    HumanoidStatusNPC& far = At(centre + Left * 5.f);
    Play(0.2);
    const auto blast = [&](Vec3 at, float damage) {
        PoolManager::Instance()
            ->GetFromPool<Effects::Explosion>(Template::Load("Explosion"), at)
            ->Init(nullptr, damage, 10);
    };
    blast(centre + Up * 0.5f, 100);
    for (HumanoidStatusNPC* person : {&near, &far}) {
        EXPECT_GT(person->Health->Current, 0);
        // Both must lose more than 40 and yet survive. A blast of 100 that counted for several
        // colliders of one body would kill him.
        EXPECT_LT(person->Health->Current, 150 - 40) << "hurt once, by the blast and not by his head's factor";
        ASSERT_FALSE(person->Object().IsActive());
        EXPECT_GT(Dot(Flat(HipsVelocity(*person)), Flat(person->GetRagdollHips()->Position() - centre)), 0);
    }
    EXPECT_LT(near.Health->Current, far.Health->Current);

    // One who is getting up is thrown back down.
    const Ref<RagdollWakeUper> wakeUper = near.CurrentWakeUper();
    ASSERT_TRUE(Within(8, [&] { return wakeUper->CurrentState == RagdollState::Animated; }));
    // A damage of 1 is enough to throw him down, and he lives to get up afterwards.
    blast(wakeUper->Position() + Back * 2.f, 1);
    EXPECT_EQ(wakeUper->CurrentState, RagdollState::Ragdolled);
    EXPECT_TRUE(GetsUp(near));
}

TEST_F(HeroOnPeopleTest, ABlowThatMeetsSeveralOfHisPartsLandsOnce) {
    PlayerManager::Instance()->WeaponController()->ActivateFists();
    HumanoidStatusNPC& person = InFront(1.1f);
    Play(0.5);
    Press("Mouse1");
    Play(0.8);
    // The loss equals the weapon's damage exactly, so a second limb struck by the same swing would
    // show at once.
    EXPECT_EQ(150 - person.Health->Current, PlayerManager::Instance()->WeaponController()->CurrentWeapon()->Damage);
}

TEST_F(HeroOnPeopleTest, AGasCloudHurtsHimOnceATickWhateverOfHimIsInside) {
    HumanoidStatusNPC& person = InFront(6);
    SceneObject& cloud = Build(R"({"SphereCollider": {"Radius": 3, "IsTrigger": true},
                                   "DamageOverTimeArea": {"TicPeriod": 1, "DamagePerTic": 10, "DamageType": "Energy"}})");
    cloud.SetPosition(person.Position() + Up);
    cloud.Require<Weapons::DamageOverTimeArea>().Activate();
    // Measuring starts half a second in, midway between two ticks. The following second then holds
    // exactly one tick, with no doubt at its edges.
    Play(0.5);
    const float before = person.Health->Current;
    Play(1);
    EXPECT_EQ(before - person.Health->Current, 10);
}

}  // namespace
}  // namespace Game::Enemy
