/*
 * Stages a guarded yard and checks how its two guards react to strangers, shots, entries and
 * deaths. The fixture's constructor builds the scene for each test, Someone adds a person of a
 * chosen faction, and Hit reports damage to a guard. Each test then compares Guards() with the
 * expected controller types: Simple is calm, Waiting and Smart are alarmed.
 */
#include "city/guarded/RestrictedArea.h"
#include "city/respawn/ObjectRespawners.h"
#include "foundation/pool/PoolManager.h"
#include "npc/root/BaseNPC.h"
#include "support/GameTest.h"

namespace Game {
namespace {

using Type = Enemy::BaseNPC::NPCControllerType;

/// A base of the military, 20 m square around the origin, with two guards at its gate, and the gang as intruders.
class RestrictedAreaTest : public GameTest {
protected:
    // The respawners and the yard are built inactive, so the links between them are in place
    // before either starts. The yard is switched on first and the respawners after it.
    RestrictedAreaTest() {
        LoadScene("Managers");
        Spawn("Rules");
        Spawn("Traffic");
        // The guards stand at z = -12, 2 m outside the yard, whose trigger ends at z = -10.
        for (const float x : {-2.f, 2.f}) {
            SceneObject& holder =
                Build(R"({"active": false, "ObjectRespawnerNPC": {"ObjectPrefab": "template:TestGuard"}})", "Gate");
            holder.SetPosition({x, 0, -12});
            respawners.emplace_back(holder.Require<ObjectRespawnerNPC>());
        }
        SceneObject& yard = Build(R"({"active": false, "BoxCollider": {"Center": [0, 2, 0], "Size": [20, 4, 20],
                                     "IsTrigger": true}, "RestrictedArea": {"OwnerFaction": "Military",
                                     "SpecificTriggerFactions": ["Gang"]}})",
                                  "Base");
        area = yard.Require<Code::RestrictedArea>();
        area->LinkedRespawners = respawners;
        yard.SetActive(true);
        for (const Ref<ObjectRespawnerNPC>& respawner : respawners) respawner->Object().SetActive(true);
        Frames(2);
    }

    // The faction is set after the spawn but before a frame runs, so the first step already sees
    // the person with it.
    HitEntity& Someone(Faction faction, Vec3 at) {
        SceneObject& someone = Spawn("TestIntruder", {at, NoRotation});
        someone.Require<HitEntity>().Faction = faction;
        return someone.Require<HitEntity>();
    }

    Enemy::HumanoidNPC& Guard(int index) const {
        return respawners.at(index)->GetControlledObject()->Require<Enemy::HumanoidNPC>();
    }
    std::vector<Type> Guards() const { return {Guard(0).CurrentControllerType(), Guard(1).CurrentControllerType()}; }

    // Calls the hit handler directly, without a shot through the scene. The attacker is known only
    // through Owner; the hit's position is the guard's own.
    static void Hit(Enemy::HumanoidNPC& guard, HitEntity& by) {
        guard.Require<HitEntity>().OnHit({.Owner = by, .Damage = 1, .Position = guard.Position()});
    }

    // Outside lies 30 m beyond the trigger's north edge at z = 10.
    static constexpr Vec3 Inside{0, 0, 0}, Outside{0, 0, 40};
    std::vector<Ref<ObjectRespawnerNPC>> respawners;
    Ref<Code::RestrictedArea> area;
};

TEST_F(RestrictedAreaTest, AStrangerOfNoIntrudingFactionRaisesNothing) {
    HitEntity& walker = Someone(Faction::Civilian, Inside);
    Hit(Guard(0), walker);
    Frames(3);
    EXPECT_EQ(Guards(), (std::vector{Type::Simple, Type::Simple}));
    EXPECT_FALSE(area->ThereSomeIntrudersInArea());
}

TEST_F(RestrictedAreaTest, AShotFromOutsideAlarmsTheGuardsWhoQueueToFight) {
    HitEntity& shooter = Someone(Faction::Gang, Outside);
    Hit(Guard(1), shooter);
    // Guard 1 was hit, yet guard 0 knows the shooter too: the alarm reaches both.
    EXPECT_EQ(Guard(0).LastDesturber, Ref(&shooter));
    // No frame has run since the hit, so the switch to Waiting happens within OnHit itself.
    EXPECT_EQ(Guards(), (std::vector{Type::Waiting, Type::Waiting}));
    Frames();
    EXPECT_EQ(Guards(), (std::vector{Type::Smart, Type::Smart}));
    // Who fights already only hears of the next disturber.
    HitEntity& another = Someone(Faction::Gang, Outside);
    Hit(Guard(0), another);
    EXPECT_EQ(Guard(0).CurrentControllerType(), Type::Smart);
    EXPECT_EQ(Guard(0).LastDesturber, Ref(&another));
    EXPECT_TRUE(respawners[0]->GuardNpc) << "a guard who comes back stands aiming from now on";
}

TEST_F(RestrictedAreaTest, WhenTheLastIntruderInsideDiesTheGuardsCalmDown) {
    HitEntity& intruder = Someone(Faction::Gang, Outside);
    // A frame passes outside first, so that the move below is an entry into the trigger and not a
    // start within it.
    Frames();
    intruder.Object().SetPosition(Inside);
    Frames(2);
    EXPECT_EQ(area->LastIntruder(), Ref(&intruder));
    EXPECT_NE(Guard(1).CurrentControllerType(), Type::Simple);

    // Gone out, the chase goes on, and a death out there is not seen.
    intruder.Object().SetPosition(Outside);
    Frames(2);
    intruder.Die();
    Frames(3);
    EXPECT_TRUE(area->ThereSomeAliveIntruders());
    EXPECT_NE(Guard(1).CurrentControllerType(), Type::Simple);

    HitEntity& second = Someone(Faction::Gang, Outside);
    second.Object().SetPosition(Inside);
    Frames(2);
    second.Die();
    Frames(3);
    // The second death, seen inside, also clears the first intruder, who died unseen and was still
    // counted as alive.
    EXPECT_FALSE(area->ThereSomeAliveIntruders());
    EXPECT_EQ(Guards(), (std::vector{Type::Simple, Type::Simple}));
}

TEST_F(RestrictedAreaTest, ACorpseInsideRaisesNothingAndOneWhoTurnsHostileInsideIsAnIntruder) {
    HitEntity& body = Someone(Faction::Gang, Inside);
    HitEntity& turncoat = Someone(Faction::Civilian, Inside);
    Frames(2);
    body.Die();
    Frames(3);
    for (int step = 0; step < 5; ++step) {
        Frames();
        EXPECT_EQ(Guards(), (std::vector{Type::Simple, Type::Simple})) << "the guards must not flip every step";
    }

    // The faction changes while the person stands in the trigger, so no new entry announces the
    // intruder.
    turncoat.Faction = Faction::Gang;
    std::vector<Type> seen;
    for (int step = 0; step < 6; ++step) {
        Frames();
        seen.push_back(Guard(1).CurrentControllerType());
    }
    EXPECT_EQ(area->LastIntruder(), Ref(&turncoat));
    // Each sampled step must be alarmed; a check of the last one alone would miss guards who calm
    // down in between.
    EXPECT_THAT(seen, testing::Each(testing::Ne(Type::Simple)));
}

}  // namespace
}  // namespace Game
