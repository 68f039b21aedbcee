/*
 * Checks who hears an attack by the hero and who is cleared from an area around him. People are
 * placed relative to the hero's own position and facing, the alarm is raised through the entity
 * manager, and the outcome is read from each person's remembered disturber and live controller.
 */
#include "PeopleTest.h"
#include "npc/registry/EntityManager.h"

namespace Game::Enemy {
namespace {

using Type = BaseNPC::NPCControllerType;

class AlarmTest : public PeopleTest {
protected:
    /// Stands `ahead` metres in front of the hero and `aside` to his right.
    static BaseNPC& Near(std::string_view name, float ahead, float aside = 0) {
        return Take(Hero().Position() + Hero().Object().Forward() * ahead + Hero().Object().Right() * aside, 0, name);
    }

    // The alarm goes out from the victim's position with a range of 20. The result tells whether
    // it was raised at all, not whether somebody heard it.
    static bool Alarm(BaseNPC& victim) {
        return EntityManager::Instance()->OverallAlarm(Hero(), victim.StatusNpc, victim.Position(), 20);
    }
};

TEST_F(AlarmTest, CowardsAndPoliceHearEveryAttackAndOthersOnlyThatOnAFriendInSight) {
    BaseNPC& victim = Near("TestPasserby", 4);
    BaseNPC& coward = Near("TestPerson", 5, 2);
    BaseNPC& officer = Near("TestOfficer", 6, -2);
    BaseNPC& friendOfVictim = Near("TestPasserby", 8, 1);
    BaseNPC& thug = Near("TestThug", 5, -1);
    // This one stands 26 m from the victim (30 - 4), beyond the range of 20.
    BaseNPC& farAway = Near("TestPasserby", 30);
    BaseNPC& hidden = Near("TestPasserby", 10, 6);
    // The box stands nine tenths of the way from the hero to the hidden one: 9 of 10 m ahead and
    // 5.4 of 6 m aside.
    Build(R"({"layer": "SimpleStaticObject", "BoxCollider": {"Size": [1, 4, 1]}})")
        .SetPosition(Hero().Position() + Hero().Object().Forward() * 9.f + Hero().Object().Right() * 5.4f);
    Frames();

    ASSERT_TRUE(Alarm(victim));
    EXPECT_NE(coward.CurrentControllerType(), Type::Simple) << "a coward runs or panics";
    EXPECT_EQ(officer.LastDesturber, Ref<HitEntity>(Hero()));
    EXPECT_EQ(officer.CurrentControllerType(), Type::Waiting);
    EXPECT_EQ(friendOfVictim.LastDesturber, Ref<HitEntity>(Hero()));
    for (const BaseNPC* untold : {&victim, &thug, &farAway, &hidden}) {
        EXPECT_FALSE(untold->LastDesturber) << untold->Object().Name();
        EXPECT_EQ(untold->CurrentControllerType(), Type::Simple) << untold->Object().Name();
    }

    // Forgetting the disturber by hand lets the next checks tell a new alarm from the trace of the
    // first. The refused call comes after 1.9 s, the granted one after 2.1 s.
    friendOfVictim.LastDesturber = nullptr;
    Play(1.9);
    EXPECT_FALSE(Alarm(victim)) << "one alarm every 2 s from one disturber";
    EXPECT_FALSE(friendOfVictim.LastDesturber);
    Play(0.2);
    EXPECT_TRUE(Alarm(victim));
    EXPECT_EQ(friendOfVictim.LastDesturber, Ref<HitEntity>(Hero()));
}

TEST_F(AlarmTest, ClearingAnAreaSendsThePeopleInItBackToTheirPool) {
    BaseNPC& near = Near("TestPasserby", 4);
    BaseNPC& far = Near("TestPasserby", 40);
    EntityManager::Instance()->ReturnToPoolAllEnemiesAroundPoint(Hero().Position(), 20);
    EXPECT_FALSE(near.Object().IsActive());
    EXPECT_TRUE(far.Object().IsActive());
    EXPECT_TRUE(Hero().Object().IsActive()) << "only people go";
}

}  // namespace
}  // namespace Game::Enemy
