#include "city/props/StashManager.h"
#include "city/respawn/Conversation.h"
#include "city/respawn/ObjectRespawners.h"
#include "city/respawn/RespawnerSetuper.h"
#include "foundation/pool/PoolManager.h"
#include "items/pickups/PickUpManager.h"
#include "items/pickups/PickupKinds.h"
#include "npc/root/BaseNPC.h"
#include "platform/animation/Animator.h"
#include "platform/content/Template.h"
#include "platform/scene/Search.h"
#include "player/entity/HitEntity.h"
#include "support/GameTest.h"

namespace Game {
namespace {

using Type = Enemy::BaseNPC::NPCControllerType;

class RespawnersTest : public GameTest {
protected:
    RespawnersTest() {
        LoadScene("Managers");
        Spawn("Rules");
        Spawn("PickUps");
        Frames();
    }

    /// Made inactive, as the stash keeps it until its sector is shown.
    template <class Kind>
    Kind& Respawner(std::string_view prefab, std::string_view extra = "") {
        SceneObject& object = Build(fmt::format(R"({{"active": false, "position": [3, 0, 3], "{}": {{
                                                   "ObjectPrefab": "template:{}", "RespawnTime": 60 {}}}}})",
                                                TypeName<Kind>(), prefab, extra));
        return object.Require<Kind>();
    }

    static void Show(ObjectRespawnerBase& respawner) {
        respawner.Object().SetActive(false);
        respawner.Object().SetActive(true);
    }

    static void Return(const Ref<SceneObject>& object) { PoolManager::Instance()->ReturnToPool(object); }

    /// Game seconds from now.
    void Until(float seconds) { Play(seconds); }
};

TEST_F(RespawnersTest, AKilledGuardComesBackOnlyWhenShownAfterItsTime) {
    auto& respawner = Respawner<ObjectRespawnerNPC>("TestGuard");
    respawner.Object().SetActive(true);
    const Ref<SceneObject> guard = respawner.GetControlledObject();
    ASSERT_TRUE(guard) << "the first enabling spawns at once";
    EXPECT_EQ(guard->Position(), Vec3(3, 0, 3));
    EXPECT_EQ(guard->Require<Enemy::HumanoidNPC>().CurrentControllerType(), Type::Simple);

    guard->Require<HitEntity>().Die();
    Return(guard);
    EXPECT_FALSE(respawner.GetControlledObject());
    Until(50);
    Show(respawner);
    EXPECT_FALSE(respawner.GetControlledObject()) << "50 s after the loss";
    Until(11);
    Show(respawner);
    ASSERT_TRUE(respawner.GetControlledObject()) << "61 s after the loss";

    // One that went back for another reason, far from the player, is back at the next showing. A body from the pool
    // begins its life, as an NPC's status does when it is taken.
    respawner.GetControlledObject()->Require<HitEntity>().Initialization();
    Return(respawner.GetControlledObject());
    Show(respawner);
    EXPECT_TRUE(respawner.GetControlledObject());
}

// Whatever the game time of its first enabling, with no rounding of a time set back by RespawnTime in the way.
TEST_F(RespawnersTest, ARespawnerFirstEnabledAtAnyTimeSpawnsAtOnce) {
    std::vector<int> emptyAtFrame;
    for (int frame = 0; frame < 30; ++frame) {
        auto& respawner = Respawner<ObjectRespawnerPickup>("MoneyPickup");
        respawner.Object().SetActive(true);
        if (!respawner.GetControlledObject()) emptyAtFrame.push_back(frame);
        Frames();
    }
    EXPECT_THAT(emptyAtFrame, testing::IsEmpty());
}

// The people kept in place are of the same templates as those who walk the sidewalks: one who walked in an earlier
// life must come back to stand, and to stand again once the traffic calms down.
TEST_F(RespawnersTest, OneWhoWalkedInAnEarlierLifeComesBackToStand) {
    auto& respawner = Respawner<ObjectRespawnerNPC>("TestGuard");
    respawner.Object().SetActive(true);
    const Ref<SceneObject> person = respawner.GetControlledObject();
    auto& npc = person->Require<Enemy::HumanoidNPC>();
    npc.QuietControllerType = Type::Pedestrian;
    Return(person);
    Show(respawner);
    ASSERT_EQ(respawner.GetControlledObject(), person) << "the pool lends the same body again";
    EXPECT_EQ(npc.QuietControllerType, Type::Simple);
    EXPECT_EQ(npc.CurrentControllerType(), Type::Simple);
}

TEST_F(RespawnersTest, AGuardStandsAiming) {
    auto& respawner = Respawner<ObjectRespawnerNPC>("TestGuard", R"(, "GuardNpc": true)");
    respawner.Object().SetActive(true);
    EXPECT_EQ(respawner.GetControlledObject()->Require<Enemy::HumanoidNPC>().CurrentControllerType(), Type::Waiting);
}

TEST_F(RespawnersTest, APickupThatWasTakenWaitsAndOneThatWasPutAwayDoesNot) {
    auto& respawner = Respawner<ObjectRespawnerPickup>("MoneyPickup");
    respawner.Object().SetActive(true);
    Return(respawner.GetControlledObject());
    Show(respawner);
    ASSERT_TRUE(respawner.GetControlledObject());

    PickUp& taken = respawner.GetControlledObject()->Require<PickUp>();
    PickUpManager::Instance()->OnTakedPickup(taken);
    taken.ReturnPickup();
    Show(respawner);
    EXPECT_FALSE(respawner.GetControlledObject());
    Until(61);
    Show(respawner);
    ASSERT_TRUE(respawner.GetControlledObject());

    // The same pooled object, in its new life, is not the one that was taken.
    Until(1);
    Return(respawner.GetControlledObject());
    Show(respawner);
    EXPECT_TRUE(respawner.GetControlledObject());
}

TEST_F(RespawnersTest, ANewTemplateIsDueAtOnceAndWaitsOnlyForTheHeldObject) {
    const Ref<SceneObject> energy = Template::Load("EnergyPickup");
    auto& respawner = Respawner<ObjectRespawnerPickup>("MoneyPickup");
    respawner.Object().SetActive(true);
    const Ref<SceneObject> parked = respawner.GetControlledObject();

    respawner.SetNewObject(nullptr, true);
    respawner.SetNewObject(energy, false);
    EXPECT_EQ(respawner.GetControlledObject(), parked) << "without instantReturn it stays";
    Return(parked);
    Show(respawner);
    ASSERT_TRUE(respawner.GetControlledObject());
    EXPECT_TRUE(respawner.GetControlledObject()->Get<EnergyPickup>());

    respawner.SetNewObject(Template::Load("HealthPickupSmall"), true);
    EXPECT_TRUE(respawner.GetControlledObject()->Get<HealthPickup>()) << "live, it spawns the new one at once";

    respawner.Object().SetActive(false);
    respawner.SetNewObject(energy, true);
    EXPECT_FALSE(respawner.GetControlledObject()) << "inactive, it only changes the template";
    respawner.Object().SetActive(true);
    EXPECT_TRUE(respawner.GetControlledObject()->Get<EnergyPickup>());
}

// The city's respawners are switched on by the stash alone, with their sectors, and not all at the start.
TEST_F(RespawnersTest, TheStashSwitchesRespawnersOnWithTheirSectors) {
    auto& near = Respawner<ObjectRespawnerPickup>("MoneyPickup");
    auto& far = Respawner<ObjectRespawnerPickup>("MoneyPickup");
    far.Object().SetPosition({400, 0, 400});
    SceneObject::Create("Stash").Add<StashManager>();
    const auto lookFrom = [this](Vec3 position) {
        FindObject("Camera")->SetPosition(position);
        Play(2.5);
    };
    lookFrom(Zero);
    EXPECT_TRUE(near.GetControlledObject());
    EXPECT_FALSE(far.IsLive());
    EXPECT_FALSE(far.GetControlledObject());

    lookFrom({400, 0, 400});
    EXPECT_TRUE(far.IsLive());
    EXPECT_FALSE(near.IsLive());
    ASSERT_TRUE(far.GetControlledObject());
    EXPECT_TRUE(far.GetControlledObject()->IsActive());
    EXPECT_FALSE(near.GetControlledObject()) << "its pickup went back once its sector was hidden";
}

TEST_F(RespawnersTest, TheAuthoringPreviewIsGoneWhenTheGameStarts) {
    auto& respawner = Respawner<ObjectRespawnerPickup>("MoneyPickup");
    auto& setuper = Build("{}").Add<RespawnerSetuper>();
    setuper.FindRespawnersResolver();
    setuper.SetUpResolver();
    ASSERT_EQ(respawner.Object().ChildCount(), 1);
    EXPECT_FALSE(respawner.Object().Child(0).IsActiveSelf());

    respawner.Object().SetActive(true);
    Frames();
    EXPECT_EQ(respawner.Object().ChildCount(), 0);
    EXPECT_TRUE(respawner.GetControlledObject()->IsActive());
}

// One of a group talks whenever she stands calm, also after a fright has given her another graph and back; one who
// stands alone does not.
TEST_F(RespawnersTest, APersonInConversationTalksWheneverSheIsCalm) {
    auto& talker = Respawner<ObjectRespawnerNPC>("Pedestrian05");
    talker.Object().Add<Conversation>();
    auto& loner = Respawner<ObjectRespawnerNPC>("Pedestrian07");
    talker.Object().SetActive(true);
    loner.Object().SetActive(true);
    const auto talks = [](ObjectRespawnerNPC& respawner) {
        return respawner.GetControlledObject()->Require<Enemy::BaseNPC>().NPCAnimator->GetBool("Talk");
    };
    Until(Conversation::LookTime);
    EXPECT_TRUE(talks(talker));
    EXPECT_FALSE(talks(loner));

    auto& npc = talker.GetControlledObject()->Require<Enemy::BaseNPC>();
    npc.ChangeController(Type::Waiting);
    Frames();
    npc.ChangeController(Type::Simple);
    EXPECT_FALSE(talks(talker));
    Until(Conversation::LookTime);
    EXPECT_TRUE(talks(talker));
    Until(1);
    EXPECT_THAT(npc.NPCAnimator->State().Name, testing::AnyOf("Listening", "Speaking", "Folded"));
}

TEST_F(RespawnersTest, TheSetupHelperAddsTheKindAskedFor) {
    SceneObject& holder = Build("{}");
    EXPECT_EQ(
        RespawnerSetupHelper::AddRespawnerOnObject(holder, RespawnedObjectType::EntityNPC).GetRespawnedObjectType(),
        RespawnedObjectType::EntityNPC);
    EXPECT_EQ(RespawnerSetupHelper::AddRespawnerOnObject(holder, RespawnedObjectType::RecoverablePickup)
                  .GetRespawnedObjectType(),
              RespawnedObjectType::RecoverablePickup);
    EXPECT_THROW(RespawnerSetupHelper::AddRespawnerOnObject(holder, RespawnedObjectType::None), Error);
}

}  // namespace
}  // namespace Game
