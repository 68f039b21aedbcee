/*
 * Drives the hero through falls, collisions, water, sight checks and model swaps in the arena
 * scene, and reads the outcome from his health, ragdoll, position and camera. Most tests set a
 * pose or a speed, let a short time pass and then look. Hero() asks the manager on every call, so
 * it still means the current body after a swap. Revive() clears the ragdoll, so whatever concerns
 * it has to be read beforehand.
 */
#include "PlayerTest.h"

#include "camera/CameraManager.h"
#include "camera/modes/CameraMode.h"
#include "platform/physics/RigidBody.h"
#include "player/manager/PlayerSetuper.h"
#include "player/manager/PlayerSetuperHelper.h"
#include "player/sensors/CharacterWaterSensor.h"
#include "player/sensors/SurfaceSensor.h"

namespace Game {
namespace {

TEST_F(PlayerTest, AFallHurtsByTheSquareOfItsExcessAndKnocksHimDownUnlessHeIsImmune) {
    // The sideways 30 costs nothing, and a downward speed of 10 is still free. Above that the
    // excess is squared: 14 gives 4 * 4 = 16 and leaves 84 of 100.
    Hero().OnFallImpact({30, -10, 0});
    EXPECT_EQ(Hero().Health->Current, 100);

    // Holds are counted. The stray release at the start must not take the count below zero, two
    // holds make it 2 and one release leaves 1, so he is still immune to the knock-down, though
    // not to the damage.
    for (const bool hold : {false, true, true, false}) Hero().SetRDCollInvul(hold);
    Hero().OnFallImpact({0, -14, 0});
    EXPECT_EQ(Hero().Health->Current, 84);
    EXPECT_FALSE(Hero().CurrentRagdoll());

    Hero().SetRDCollInvul(false);
    // Taken before the impact, since the ragdoll has to appear exactly where the body was.
    const Vec3 hips = Hero().GetHips()->Position();
    Hero().OnFallImpact({0, -17, 0});
    ASSERT_TRUE(Hero().CurrentRagdoll());
    EXPECT_FALSE(Hero().Object().IsActive());
    EXPECT_THAT(Hero().GetRagdollHips()->Position(), IsNear(hips, 0.001f));
    EXPECT_THAT(Hero().GetRagdollHips()->Require<RigidBody>().Velocity(), IsNear(Up * 7.f, 0.001f))
        << "49 counts as 35";
    EXPECT_EQ(CameraManager::Instance()->CameraTarget, Hero().GetRagdollHips());

    Revive();
    EXPECT_TRUE(Hero().IsLive());
    EXPECT_FALSE(Heroes().PlayerRagdoll()->IsActive());
}

TEST_F(PlayerTest, AFallThatKillsIsNoKnockDown) {
    Hero().DestroyTime = 1;
    // An excess of 30 squares to 900, far beyond his 100 health.
    Hero().OnFallImpact({0, -40, 0});
    ASSERT_TRUE(Hero().Dead);
    EXPECT_EQ(CameraManager::Instance()->GetCurrentCameraMode()->ModeType(), Modes::Type::Dead);
    EXPECT_EQ(Heroes().PlayerRagdoll()->Deactivations(), 0) << "it was put up a second time";
    // Just past the DestroyTime of 1 second, after which the dead body is cleared away.
    Play(1.1);
    EXPECT_FALSE(Hero().CurrentRagdoll());

    Revive();
    EXPECT_EQ(Hero().Health->Current, 100);
    EXPECT_EQ(CameraManager::Instance()->GetCurrentCameraMode()->ModeType(), Modes::Type::ThirdPersonBig);
}

TEST_F(PlayerTest, EveryHardLandingIsFelt) {
    // Without a ragdoll and immortal, he stays on his feet and can be dropped ten times in a row.
    Hero().Ragdoll = nullptr;
    Hero().Immortal = true;
    // The speed is sampled every five steps, so each of these lands at another point of that cycle.
    for (int drop = 0; drop < 10; ++drop) {
        // Cleared so that a landing which goes unnoticed cannot pass on the damage of the drop
        // before.
        Hero().LastDamage = 0;
        Hero().Object().SetPosition({0, 20 + 0.6f * drop, 0});
        Play(2.5);
        EXPECT_GT(Hero().LastDamage, 50) << drop;
        EXPECT_NEAR(Hero().Position().y, 0, 0.05f);
    }
}

TEST_F(PlayerTest, WhatHitsHimFromBehindCountsDouble) {
    // The block starts a metre and a half upstream of its own velocity, so one that flies back
    // comes from in front of him and one that flies forward comes from behind. The fall is noted
    // before Revive() wipes it out.
    const auto ram = [&](Vec3 velocity) {
        SceneObject& block = Build(R"({"layer": "BigDynamic", "BoxCollider": {"Size": [1, 1, 1]},
                                     "RigidBody": {"Mass": 1000, "UsesGravity": false}})");
        block.SetPosition(Hero().Position() + Up - Normalized(velocity) * 1.5f);
        block.Require<RigidBody>().SetVelocity(velocity);
        Play(0.2);
        block.Destroy();
        const bool fell = bool(Hero().CurrentRagdoll());
        Revive();
        return fell;
    };
    EXPECT_FALSE(ram(Back * 7.f));
    EXPECT_TRUE(ram(Forward * 7.f));
    // Twice the ramming speed of 7.
    EXPECT_NEAR(Hero().LastDamage, 14, 1);
}

TEST_F(PlayerTest, SightIsBlockedOnlyWithinTheRadius) {
    HitEntity& watcher = Build(R"({"position": [110, 0, 130], "HitEntity": {}})").Require<HitEntity>();
    Hero().Object().SetPosition({110, 0, 50});
    // They stand 80 m apart with the wall between them. The default radius ends short of the wall,
    // so it does not count, while a radius of 70 takes it in.
    EXPECT_TRUE(Heroes().OnPlayerSignline(watcher)) << "the wall is 60 m off";
    EXPECT_FALSE(Heroes().OnPlayerSignline(watcher, 70));
}

TEST_F(PlayerTest, TheGuardStopsHimAboveAThinRoofThatHeHasPassed) {
    Build(R"({"layer": "Terrain", "position": [0, 30, 0], "BoxCollider": {"Size": [9, 0.05, 9]}})");
    Hero().Object().SetPosition({0, 31, 0});
    // Gives the guard time to see him above the roof. The jump to 28 then looks like a fast fall
    // that went through 5 cm of roof between two steps.
    Play(0.1);
    Hero().Object().SetPosition({0, 28, 0});
    Hero().MainRigidbody()->SetVelocity(Down * 60.f);
    Frames(3);
    EXPECT_NEAR(Hero().Position().y, 30.2f, 0.3f);
    EXPECT_LE(Length(Hero().MainRigidbody()->Velocity()), 6.5f);
}

TEST_F(PlayerTest, ABuildingPutsHimOutOnOpenGround) {
    // On the layer of the city's rooms, which meets nothing that stands still.
    Build(R"({"layer": "Interior", "position": [0, 2, 0], "BoxCollider": {"Size": [30, 4, 30], "IsTrigger": true},
              "DontGoTrowBuilding": {}})");
    Play(1);
    // The trigger reaches 15 m from the middle along both axes, so the larger of the two offsets
    // tells whether he is outside its square.
    EXPECT_GT(std::max(std::abs(Hero().Position().x), std::abs(Hero().Position().z)), 15);
    EXPECT_NEAR(Hero().Position().y, 0, 0.05f);
}

TEST_F(PlayerTest, WaterIsNeitherRememberedOverASwapNorForgottenAtAReset) {
    const Vec3 deep{137, -1.7f, 0};
    Hero().Object().SetPosition(deep);
    Play(0.5);
    Revive();
    EXPECT_TRUE(Hero().IsSwiming);

    // Swapped while under water: the new body has to find out for itself that it is swimming.
    Heroes().SwitchPlayer(Template::Load("Runner"));
    Play(0.5);
    EXPECT_TRUE(Hero().IsSwiming);
    Hero().Object().SetPosition(Up);
    Play(1);
    // He has been on dry land for a second by now, so the reset must not bring the water back.
    Heroes().ResetPlayer();
    Play(0.1);
    EXPECT_FALSE(Hero().IsInWater);
}

TEST_F(PlayerTest, ASwitchedModelIsAnimatedAndHoldsWhatTheOldOneHeld) {
    SceneObject& old = *Hero().rootModel;
    const SceneObject& held = *old.FindDescendant("WeaponsPlaceholder");
    SceneObject& model = PlayerSetuper::SwitchModel(Heroes().GetDefaultHelper(), Build(R"({"model": "Man"})"), old);
    // The placeholder must have moved to the new model by now, or it would be destroyed along with
    // the old one.
    old.Destroy();
    Frames(2);
    EXPECT_EQ(model.FindDescendant("WeaponsPlaceholder"), &held);
    const Vec3 hand = held.Position();
    Play(1);
    // The hand moves by itself only if an animation is driving the new skeleton.
    EXPECT_NE(held.Position(), hand);
}

// Counts the drowning calls and takes no harm from them.
struct Sinker : HitEntity {
    int Gulps = 0;
    void Drowning(float, float) override { ++Gulps; }
};

TEST_F(PlayerTest, OthersDrownFourTimesASecondOnceTheyAreDeepEnough) {
    SceneObject& body = Build(R"({"position": [137, -1.8, 0], "SphereCollider": {"Radius": 0.2, "IsTrigger": true},
                                  "CharacterWaterSensor": {}})");
    Sinker& sinker = body.Add<Sinker>();
    // Ties the sensor to the entity that is to be told about drowning, which was added to the body
    // only afterwards.
    body.Require<CharacterWaterSensor>().Init(sinker);
    Play(1);
    EXPECT_EQ(sinker.Gulps, 0);
    // The limit lies between 1.8, where a second passes without a call, and 2.
    body.SetPosition({137, -2, 0});
    Play(1);
    EXPECT_EQ(sinker.Gulps, 4);
}

}  // namespace
}  // namespace Game
