/*
 * Places targets in and around harmful areas at a spot 30 metres from the origin and compares
 * their health after set times. One test builds a growing area and runs it twice, the other uses a
 * ready cloud and switches targets off and on inside it.
 */
#include "platform/physics/SphereCollider.h"
#include "player/PlayerTest.h"
#include "weapons/areas/DamageOverTimeArea.h"

namespace Game {
namespace {

class EffectAreaTest : public PlayerTest {
protected:
    static constexpr Vec3 Middle{30, 0, 0};

    HitEntity& Target(float metresOut) {
        return Spawn("TestTarget", {Middle + Right * metresOut}).Require<HitEntity>();
    }
};

TEST_F(EffectAreaTest, ATimedAreaGrowsHurtsAndEnds) {
    DamageOverTimeArea& area = Build(R"({"position": [30, 0.9, 0], "SphereCollider": {}, "DamageOverTimeArea": {
        "AffectedLayers": ["Character"], "EffectDuration": 4, "MaxRadius": 3, "GrowPerSecond": 1}})")
                                   .Require<DamageOverTimeArea>();
    // The outer target's centre lies beyond the final radius of 3, so the area reaches only its
    // near side, and late in its growth; hence it loses 200 a round where the inner one loses 400.
    HitEntity &inner = Target(0), &outer = Target(3.2f), &spared = Target(0.5f);
    area.SetIgnorable(std::vector<Ref<HitEntity>>{spared});
    Play(1.5);
    EXPECT_EQ(inner.Health->Current, 1000);

    // The second round must cost the outer target 200 again, which holds only if the area starts
    // small once more instead of keeping its full radius.
    for (const float round : {1.f, 2.f}) {
        area.Activate(Hero());
        Play(5);
        EXPECT_FALSE(area.IsActive());
        EXPECT_NEAR(area.Require<SphereCollider>().Radius(), 3, 0.03);
        EXPECT_EQ(inner.Health->Current, 1000 - 400 * round);
        EXPECT_EQ(outer.Health->Current, 1000 - 200 * round);
    }
    EXPECT_EQ(inner.LastHitOwner, &Hero());
    EXPECT_EQ(spared.Health->Current, 1000);
}

TEST_F(EffectAreaTest, WhatWasSwitchedOffInsideIsHurtOnlyIfItComesBackInside) {
    Spawn("GasCloud", {Middle});
    HitEntity &leaver = Target(0), &stayer = Target(1);
    Play(1);
    const float health = leaver.Health->Current;
    EXPECT_LT(health, 1000);

    for (HitEntity* entity : {&leaver, &stayer}) entity->Object().SetActive(false);
    // The move happens while both are switched off, so the area cannot see the leaver walk out and
    // must forget it by other means.
    leaver.Object().SetPosition(Middle * 2.f);
    for (HitEntity* entity : {&leaver, &stayer}) entity->Object().SetActive(true);
    Play(2);
    EXPECT_EQ(leaver.Health->Current, health);
    EXPECT_LT(stayer.Health->Current, health);
}

}  // namespace
}  // namespace Game
