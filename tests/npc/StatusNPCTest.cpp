/*
 * Hurts, knocks down and kills people, then follows what comes of it: lost health, a ragdoll, a
 * death clip, a drop, the hero's standing with the police and the way back to the pool. A
 * knock-down swaps the person's active object for a ragdoll with a wake-uper, which gets her up
 * again, while a corpse is a ragdoll without one. Tests typically take a person from the pool, let
 * a moment play, strike through her status and play on until the result shows. The pool is shared,
 * so loops that count ragdolls or drops hand them back before the next case.
 */
#include "items/pickups/PickupKinds.h"
#include "npc/PeopleTest.h"
#include "npc/factions/FactionsManager.h"
#include "npc/ragdoll/RagdollDamageReciever.h"
#include "npc/ragdoll/RagdollStatus.h"
#include "npc/ragdoll/RagdollWakeUper.h"
#include "npc/registry/EntityManager.h"
#include "npc/status/BodyPartDamageReciever.h"
#include "npc/status/DriverStatus.h"
#include "platform/animation/Animator.h"
#include "platform/physics/RigidBody.h"

namespace Game::Enemy {
namespace {

using StatusNPCTest = PeopleTest;

TEST_F(StatusNPCTest, ACrashHurtsByItsFactorsAndKnocksDown) {
    struct Case {
        const char* layer;
        float speed;  // m/s toward her
        bool fromBehind;
        // The heavy blow is 6 m/s times six, so 36 is lost; a case with 0 also expects no ragdoll
        // and a person still active.
        float damage;
    };
    // Heavy and from behind, the blow counts six times; a light one from the front that stays under 10 does nothing.
    for (const auto [layer, speed, fromBehind, damage] :
         {Case{"BigDynamic", 6, true, 36}, Case{"SmallDynamic", 9.9f, false, 0}}) {
        BaseNPC& npc = Take({20, 0, 0});
        Play(0.3);
        // The person faces +z, so a box from behind starts at z = -1.6 and moves toward +z. Its
        // 1.6 m take under 0.27 s at 6 m/s, inside the 0.4 s played below.
        const float side = fromBehind ? -1 : 1;
        SceneObject& box = Build(fmt::format(R"({{"layer": "{}", "RigidBody": {{"Mass": 1500, "UsesGravity": false}},
                                                 "BoxCollider": {{"Size": [1.6, 1.2, 1]}}}})",
                                             layer),
                                 "Car");
        box.SetPosition({20, 0.9, side * 1.6f});
        box.Require<RigidBody>().SetVelocity({0, 0, -side * speed});
        Play(0.4);
        EXPECT_NEAR(Status(npc).Health->Max - Status(npc).Health->Current, damage, 0.5f) << layer;
        EXPECT_EQ(bool(Status(npc).CurrentRagdoll()), damage > 0) << layer;
        EXPECT_EQ(npc.Object().IsActive(), damage == 0) << layer;
        box.Destroy();
        // A person left standing is returned here by hand; one who was knocked down is inactive
        // and is left to her ragdoll.
        if (!Status(npc).CurrentRagdoll()) PoolManager::Instance()->ReturnToPool(npc);
        Play(0.1);
    }
}

TEST_F(StatusNPCTest, AKnockedDownPersonGetsUpWithItsHealthAndALethalOneStaysACorpse) {
    BaseNPC& npc = Take({3, 0, 0});
    Play(0.3);
    HumanoidStatusNPC& status = Status(npc);
    // The 30 is taken before the fall, so the check after she gets up shows that health carries
    // through the ragdoll and back.
    status.OnHit({.Type = DamageType::MeleeHit, .Damage = 30});
    status.OnCollisionSpecific(nullptr);
    const Ref<SceneObject> ragdoll = status.CurrentRagdoll();
    ASSERT_TRUE(ragdoll && status.CurrentWakeUper());
    EXPECT_FALSE(npc.Object().IsActive());
    EXPECT_TRUE(Within(8, [&] { return npc.Object().IsActive(); })) << "she gets up";
    EXPECT_FLOAT_EQ(status.Health->Current, status.Health->Max - 30);
    EXPECT_FALSE(status.CurrentRagdoll());
    EXPECT_FALSE(ragdoll->IsActive()) << "the ragdoll went back";

    status.OnHit({.Type = DamageType::MeleeHit, .Damage = 500, .Vector = Forward});
    EXPECT_FALSE(InUse(npc)) << "the dead go back at once";
    ASSERT_EQ(Ragdolls().size(), 1);
    const Ref<SceneObject> corpse = Ragdolls()[0];
    EXPECT_TRUE(corpse->FindChild("metarig/hips")->Get<RagdollMark>());
    EXPECT_FALSE(corpse->GetInChildren<RagdollWakeUper>());
    Play(status.RagdollDestroyTime + 0.2);
    EXPECT_FALSE(corpse->IsActive()) << "nor is a corpse left for good";
}

TEST_F(StatusNPCTest, FarFromTheHeroTheDeadPlayTheirDeathUnlessTheyCannotChangeBehaviour) {
    struct Case {
        float distance;  // m
        bool blocked;
        bool byClip;
    };
    // The limit itself still gives a ragdoll: 15 m does, 15.1 m plays the clip. The clip runs with
    // the controller at None, so a person whose controller may not change gets the ragdoll even at
    // 15.1 m.
    for (const auto [distance, blocked, byClip] :
         {Case{15.1f, false, true}, Case{15, false, false}, Case{15.1f, true, false}}) {
        Hero().Object().SetPosition(Zero);
        BaseNPC& npc = Take({0, 0, distance});
        Play(0.3);
        npc.BlockChangeController = blocked;
        Status(npc).Die();
        const std::string label = fmt::format("{} m{}", distance, blocked ? ", blocked" : "");
        EXPECT_EQ(Status(npc).InDieAnimation(), byClip) << label;
        EXPECT_EQ(npc.Object().IsActive(), byClip) << label;
        EXPECT_EQ(Ragdolls().size(), byClip ? 0 : 1) << label;
        for (const Ref<SceneObject>& corpse : Ragdolls()) PoolManager::Instance()->ReturnToPool(corpse);
        if (!byClip) continue;
        EXPECT_TRUE(npc.NPCAnimator->GetBool("Dead")) << label;
        EXPECT_EQ(npc.CurrentControllerType(), BaseNPC::NPCControllerType::None) << label;
        Status(npc).OnStatusAlarm(Hero());
        EXPECT_EQ(npc.CurrentControllerType(), BaseNPC::NPCControllerType::None) << "the dying hear no alarm";
        // Still there after 2.9 s and gone after 3.1 s, so the two steps put the return to the
        // pool close around 3 s.
        Play(2.9);
        EXPECT_TRUE(npc.Object().IsActive()) << label;
        Play(0.2);
        EXPECT_FALSE(InUse(npc)) << label;
    }
}

TEST_F(StatusNPCTest, TheHeroHittingAPasserByIsACrimeAndHisKillAnother) {
    FactionsManager& factions = *FactionsManager::Instance();
    BaseNPC& npc = Take({3, 0, 0});
    Play(0.3);
    Status(npc).OnHit({.Type = DamageType::MeleeHit, .Owner = Hero(), .Damage = 10});
    // Read between the two deeds, so the killing has to lower the standing further on its own.
    const float afterHit = factions.GetPlayerRelationsValue(Faction::Police);
    EXPECT_LT(afterHit, 0);
    Status(npc).Die(Hero());
    EXPECT_LT(factions.GetPlayerRelationsValue(Faction::Police), afterHit);
}

TEST_F(StatusNPCTest, TheDeadLeaveAHealthPackForAHeroInNeedAndMoneyOtherwise) {
    struct Case {
        float share;
        bool transformer, transformersGame;
        BaseStatusNPC::DropKind drop;
    };
    using enum BaseStatusNPC::DropKind;
    // A quarter of full health still earns the pack and 0.251 does not. Low health comes first
    // even for a transformer; above the limit, with transformersGame set, a transformer gets
    // energy and anyone else nothing.
    for (const auto [share, transformer, transformersGame, drop] :
         {Case{0.25f, false, false, HealthPack}, Case{0.251f, false, false, Money}, Case{0.25f, true, true, HealthPack},
          Case{0.9f, true, true, Energy}, Case{0.9f, false, true, Nothing}}) {
        EXPECT_EQ(BaseStatusNPC::ChooseDrop(share, transformer, transformersGame), drop) << share;
    }

    // The drop lies a metre to the right of where the body fell.
    for (const float share : {0.25f, 0.251f}) {
        BaseNPC& npc = Take({3, 0, 0});
        Play(0.3);
        Hero().Health->Setup(Hero().Health->Max * share, Hero().Health->Max);
        Status(npc).Die();
        // Room for two of each kind, so a second drop would raise the sum to 2 and fail the check
        // instead of going unseen.
        std::array<Ref<HealthPickup>, 2> packs;
        std::array<Ref<MoneyPickup>, 2> money;
        const auto pool = PoolManager::Instance();
        ASSERT_EQ(pool->GetItemInUse<HealthPickup>(packs) + pool->GetItemInUse<MoneyPickup>(money), 1) << share;
        const Ref<SceneObject> drop = share <= 0.25f ? Ref(&packs[0]->Object()) : Ref(&money[0]->Object());
        EXPECT_LT(Distance(Flat(drop->Position()), Vec3{3, 0, 0} + npc.Object().Right()), 0.3f) << share;
        pool->ReturnToPool(drop);
        for (const Ref<SceneObject>& corpse : Ragdolls()) pool->ReturnToPool(corpse);
    }
}

TEST_F(StatusNPCTest, AnArmouredSeatTakesOnlyWhatKillsOutright) {
    SceneObject& driver = Build(R"({"HitEntity": {}})", "Driver");
    DriverStatus& seat =
        Build(R"({"DriverStatus": {"Health": {"Max": 100, "Current": 100}}})", "Seat").Require<DriverStatus>();
    seat.Init(driver, /*vulnerable=*/false);
    EXPECT_TRUE(seat.InArmoredVehicle());
    // The two hits add up to 120 against a health of 100, so the seat would be dead if the armour
    // let both through.
    seat.OnHit({.Type = DamageType::Bullet, .Damage = 60});
    seat.OnHit({.Type = DamageType::Explosion, .Damage = 60});
    EXPECT_FLOAT_EQ(seat.Health->Current, 100);
    seat.Die();
    EXPECT_TRUE(seat.Dead);

    // The hero at the wheel takes the hits himself.
    seat.Init(Hero().Object(), /*vulnerable=*/true);
    EXPECT_TRUE(seat.IsPlayer());
    const float before = Hero().Health->Current;
    // The loss is read from the hero's own health, not from the seat's, which shows where the seat
    // passes the hit.
    seat.OnHit({.Type = DamageType::Bullet, .Damage = 10, .IsCritical = true});
    EXPECT_LT(Hero().Health->Current, before);
}

/// Keeps the last hit that it was given.
class HitRecorder final : public HitEntity {
public:
    Hit Last;
    void OnHit(const Hit& hit) override { Last = hit; }
};

TEST_F(StatusNPCTest, AHeadCountsShotsFiveTimesAsCriticalAndABlowOnce) {
    HitRecorder& body = SceneObject::Create("Body").Add<HitRecorder>();
    BodyPartDamageReciever& head =
        Build(R"({"BodyPartDamageReciever": {"DamageCounter": 5}})", "Head").Require<BodyPartDamageReciever>();
    head.RerouteEntity = body;
    // 4 times the counter of 5 gives 20, and the shot becomes critical. The blow below skips the
    // counter, stays at 4 and loses the critical mark that it came with.
    head.OnHit({.Type = DamageType::Bullet, .Damage = 4, .Vector = Forward});
    EXPECT_FLOAT_EQ(body.Last.Damage, 20);
    EXPECT_TRUE(body.Last.IsCritical);
    EXPECT_EQ(body.Last.Vector, Forward);
    head.OnHit({.Type = DamageType::MeleeHit, .Damage = 4, .IsCritical = true});
    EXPECT_FLOAT_EQ(body.Last.Damage, 4);
    EXPECT_FALSE(body.Last.IsCritical) << "nor is a critical blow passed on";
}

TEST_F(StatusNPCTest, ABodyOnTheGroundSharesHitsAmongItsBonesAndIsThrownBackDownWhileGettingUp) {
    BaseNPC& npc = Take({3, 0, 0});
    Play(0.3);
    HumanoidStatusNPC& status = Status(npc);
    // A known start for the sum at the end: the shots cost 10 + 2 and then 10 + 10, which leaves
    // 108, so she lives to get up.
    status.Health->Setup(140, 140);
    status.OnCollisionSpecific(nullptr);
    const Ref<RagdollWakeUper> wakeUper = status.CurrentWakeUper();
    ASSERT_TRUE(wakeUper);
    SceneObject& ragdoll = *status.CurrentRagdoll();
    const auto bone = [&](std::string_view name) {
        return ragdoll.FindChild("metarig")->FindDescendant(name)->Get<RagdollDamageReciever>();
    };
    ASSERT_TRUE(bone("head") && bone("shin.L"));
    // Measures on the ragdoll's own health, since the person's object is inactive while she lies;
    // the last check finds the same losses on her once she is up.
    const auto hurt = [&](std::string_view name) {
        const float before = wakeUper->Require<RagdollStatus>().Health->Current;
        bone(name)->OnHit({.Type = DamageType::Bullet, .Damage = 14});
        return before - wakeUper->Require<RagdollStatus>().Health->Current;
    };
    EXPECT_FLOAT_EQ(hurt("head"), 10) << "5/7 of it";
    EXPECT_FLOAT_EQ(hurt("shin.L"), 2) << "1/7 of it";

    // The way up runs from Ragdolled through BlendToAnim to Animated. A shot during the blend
    // costs health but leaves the state, while one during the clip throws her back to Ragdolled
    // and she has to start over.
    ASSERT_TRUE(Within(8, [&] { return wakeUper->CurrentState == RagdollState::BlendToAnim; }));
    hurt("head");
    EXPECT_EQ(wakeUper->CurrentState, RagdollState::BlendToAnim) << "a blend goes on";
    ASSERT_TRUE(Within(2, [&] { return wakeUper->CurrentState == RagdollState::Animated; }));
    hurt("head");
    EXPECT_EQ(wakeUper->CurrentState, RagdollState::Ragdolled) << "but the clip is cut short";
    EXPECT_TRUE(Within(10, [&] { return npc.Object().IsActive(); })) << "and she gets up again later";
    EXPECT_NEAR(status.Health->Current, 140 - 12 - 20, 0.01f);
}

TEST_F(StatusNPCTest, AKnockedDownPersonWhoFallsIntoDeepWaterDiesAtOnceAndFloats) {
    constexpr float Surface = -0.3f;  // m, of the proving ground's pool
    // Swimming beside her, where he sees her under the water.
    Hero().Object().SetPosition({125, -1.9f, 0});
    BaseNPC& npc = Take({128, -0.5f, 0});
    Play(0.1);
    Status(npc).OnCollisionSpecific(nullptr);
    ASSERT_EQ(Ragdolls().size(), 1);
    const Ref<SceneObject> hips = Ragdolls()[0]->FindChild("metarig/hips");
    EXPECT_TRUE(Within(3, [&] { return Status(npc).Dead; }));
    EXPECT_FALSE(InUse(npc));
    Play(3);
    ASSERT_TRUE(hips->IsActive()) << "the hero sees the body";
    // It bobs just under the surface, where the buoyancy holds the weight of the whole body by its hips.
    EXPECT_GT(hips->Position().y, Surface - 1);
    EXPECT_LT(hips->Position().y, Surface + 0.3f);
    // Flat leaves out the height, so bobbing up and down does not count as drift.
    EXPECT_LT(Length(Flat(hips->Require<RigidBody>().Velocity())), 0.6f) << "it drifts, no more";
}

TEST_F(StatusNPCTest, EveryRoadBackForAKnockedDownBodyHandsBackItsWakeUper) {
    const auto wakeUpersLent = [] {
        std::array<Ref<RagdollWakeUper>, 8> lent;
        return PoolManager::Instance()->GetItemInUse<RagdollWakeUper>(lent);
    };
    struct Road {
        const char* name;
        // A plain function pointer, which only lambdas without captures convert to, so a road has
        // to work from its two arguments and what it can reach without the test object.
        void (*send)(BaseNPC& npc, SceneObject& ragdoll);
    };
    for (const auto& [name, send] : {
             Road{"the hero's death clears the area",
                  [](BaseNPC&, SceneObject&) {
                      EntityManager::Instance()->ReturnToPoolAllEnemiesAroundPoint(Hero().Position(), 160);
                  }},
             Road{"the person goes back to its pool",
                  [](BaseNPC&npc, SceneObject&) { PoolManager::Instance()->ReturnToPool(npc); }},
             Road{"the body goes back to its pool",
                  [](BaseNPC&, SceneObject&ragdoll) { PoolManager::Instance()->ReturnToPool(ragdoll); }},
         }) {
        BaseNPC& npc = Take({4, 0, 0});
        Play(0.3);
        Status(npc).OnCollisionSpecific(nullptr);
        const Ref<SceneObject> ragdoll = Status(npc).CurrentRagdoll();
        ASSERT_TRUE(ragdoll && Status(npc).CurrentWakeUper()) << name;
        ASSERT_EQ(wakeUpersLent(), 1) << name;
        send(npc, *ragdoll);
        Play(0.5);
        EXPECT_EQ(wakeUpersLent(), 0) << name;
        // Waits beyond the time after which a ragdoll is cleared, so that a late wake-up would
        // have shown itself before the last checks.
        Play(Status(npc).RagdollDestroyTime + 0.5);
        EXPECT_FALSE(ragdoll->IsActive()) << name;
        EXPECT_FALSE(InUse(npc)) << name << ": nor does she come back from her pool";
        EXPECT_FALSE(npc.Object().IsActive()) << name;
    }
}

TEST_F(StatusNPCTest, TheCorpseOfHerLastLifeGoingBackLeavesHerLyingInThisOne) {
    BaseNPC& npc = Take({4, 0, 0});
    Play(0.3);
    Status(npc).OnHit({.Type = DamageType::MeleeHit, .Damage = 500});
    ASSERT_EQ(Ragdolls().size(), 1);
    const Ref<SceneObject> corpse = Ragdolls()[0];

    BaseNPC& again = Take({-4, 0, 0});
    // The case rests on both lives sharing one object and one status; with a different person the
    // corpse would have no link to her and the checks would prove nothing.
    ASSERT_EQ(&again, &npc) << "the pool lends the last one back first";
    Play(0.3);
    Status(again).OnCollisionSpecific(nullptr);
    const Ref<SceneObject> lying = Status(again).CurrentRagdoll();
    ASSERT_TRUE(lying && lying != corpse);
    // The old corpse goes back while she lies in a second ragdoll. Its return must leave
    // CurrentRagdoll and the wake-uper alone, or nothing would be left to bring her up.
    PoolManager::Instance()->ReturnToPool(corpse);
    EXPECT_EQ(Status(again).CurrentRagdoll(), lying);
    EXPECT_TRUE(Status(again).CurrentWakeUper());
    EXPECT_TRUE(Within(8, [&] { return again.Object().IsActive(); })) << "she gets up";
    EXPECT_TRUE(InUse(again));
}

}  // namespace
}  // namespace Game::Enemy
