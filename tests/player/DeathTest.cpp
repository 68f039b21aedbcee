/*
 * Knocks down, drowns, shoots and drops characters in the "Game" scene and checks how each one
 * ends. The hero's deaths are followed through the log, which the fixture hooks into the game's
 * events, and through his position, money and camera once he is back. Bystanders take another
 * path: their body is switched off while a pooled ragdoll and wake-uper stand in for them. Most
 * waits are bounded by a time limit, so a state that is never reached fails the test and doesn't
 * hang it.
 */
#include "PlayerTest.h"
#include "camera/CameraManager.h"
#include "city/traffic/TrafficManager.h"
#include "foundation/pool/PoolManager.h"
#include "interface/panels/MenuPanelManager.h"
#include "items/progress/PlayerInfoManager.h"
#include "items/progress/StatsManager.h"
#include "missions/events/GameEventManager.h"
#include "npc/ragdoll/RagdollStatus.h"
#include "npc/ragdoll/RagdollWakeUper.h"
#include "npc/registry/EntityManager.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "player/death/PlayerDieManager.h"
#include "player/kick/SuperKick.h"

namespace Game {
namespace {

using Enemy::RagdollState;
using Enemy::RagdollWakeUper;

constexpr Vec3 Plaza{0, 0.12f, -85};
constexpr Vec3 OpenSea{25, -2.5f, -340};

struct DeathLog final : Qwest::IEvent {
    std::vector<DethType> Causes;

    void PlayerDeadEvent(DethType type) override { Causes.push_back(type); }
};

class DeathTest : public PlayerTest {
protected:
    DeathTest() : PlayerTest("Game") {
        // The log already exists here, because members with initialisers are built before the
        // constructor's body runs.
        GameEventManager::Instance()->activeAchievements.push_back(log);
        PlayerInfoManager::SetMoney(100'000);
        // What the pools lend is counted, and the people and cars of the streets and the yards would come and go
        // meanwhile.
        Traffic::TrafficManager::Instance()->MaxCountPedestrians = 0;
        Traffic::TrafficManager::Instance()->MaxCountVehicles = 0;
        FindObject("GuardedAreas")->SetActive(false);
    }

    static Vec3 Site(std::string_view name) { return FindObject(fmt::format("City/Sites/{}", name))->Position(); }

    // Being back means more than being alive: no ragdoll may be left, his collider must be live,
    // he must stand upright, and camera and menu must have returned to their starting mode and
    // panel.
    static void ExpectOnHisFeetAt(Vec3 place, float tolerance) {
        EXPECT_THAT(Hero().Position(), IsNear(place, tolerance));
        EXPECT_TRUE(Hero().IsLive() && !Hero().IsDead() && !Hero().CurrentRagdoll());
        EXPECT_TRUE(Hero().Require<Collider>().IsLive());
        EXPECT_THAT(Hero().Object().Up(), IsNear(Up, 1e-3));
        EXPECT_EQ(CameraManager::Instance()->CameraTarget, &Hero().Object());
        EXPECT_EQ(CameraManager::Instance()->GetCurrentCameraMode(), CameraManager::Instance()->ActivateModeOnStart);
        const MenuPanelManager& panels = *PlayerDieManager::Instance()->Links.MenuManager;
        EXPECT_EQ(panels.GetCurrentPanel(), panels.FirstOpen);
    }

    const std::shared_ptr<DeathLog> log = std::make_shared<DeathLog>();
};

TEST_F(DeathTest, KnockedDownEitherWayHeGetsUpWhereHeLies) {
    // The sign of push.z tilts him 50 degrees one way or the other, so the two rounds must pick
    // different get-up clips.
    for (const auto& [push, clip] : {std::pair{Forward, "Chest"}, {Back, "Back"}}) {
        Hero().Object().SetWorldPose({Plaza, FromEuler(push.z * 50, 0, 0)});
        Hero().ReplaceOnRagdoll(/*canWakeUp=*/true);
        const Ref<RagdollWakeUper> wakeUper = FindInScene<RagdollWakeUper>();
        EntityManager::Instance()->ReturnToPoolAllEnemiesAroundPoint(Plaza, 160);
        ASSERT_TRUE(Within(8, [&] { return wakeUper->CurrentState == RagdollState::BlendToAnim; }));
        const Ref<SceneObject> hips = Hero().GetRagdollHips();
        const Vec3 lay = hips->Position();
        Frames(2);
        EXPECT_EQ(Hero().CurrentRagdoll()->Require<Animator>().State().Name, clip);

        // The old position is stored before the next frame runs, so each pass measures one frame's
        // movement of the hips. The first pass spans the two frames since the blend began.
        for (Vec3 last = lay; Hero().CurrentRagdoll(); last = hips->Position(), Frames()) {
            ASSERT_LT(Distance(hips->Position(), last), 0.1f) << "the get-up jumps";
        }
        // He should rise where his hips lay, so their x and z are kept and only the height is
        // replaced by the ground's.
        ExpectOnHisFeetAt(WithY(lay, Plaza.y), 0.7f);
        Play(0.5);
    }
}

TEST_F(DeathTest, BonesShareAHitAndAKillingOneEndsTheKnockDown) {
    Hero().ReplaceOnRagdoll(/*canWakeUp=*/true);
    const auto hit = [](const char* bone, float damage) {
        Hero().CurrentRagdoll()->FindDescendant(bone)->Require<HitEntity>().OnHit(
            {.Damage = damage, .Vector = Forward});
    };
    hit("shin.L", 7);
    hit("head", 7);
    // Health is read by two routes, and both must give 94, so neither may keep a tally of its own.
    EXPECT_FLOAT_EQ(Heroes().PlayerAsTarget()->Health->Current, 94);
    EXPECT_FLOAT_EQ(Hero().Health->Current, 94);

    hit("head", 1000);
    // The helper looks the ragdoll up anew for each hit, so it must still be there after the
    // killing one. This second deadly hit must not upset the return to the hospital.
    hit("chest", 1000);
    EXPECT_TRUE(Hero().IsDead());
    Play(10);
    ExpectOnHisFeetAt(Site("Hospital"), 0.3f);
}

TEST_F(DeathTest, FallsAndDrowningsEndAtTheRightPlaceAndPriceTwentyTimesRunning) {
    const int inUse = PoolManager::Instance()->ItemInUseCount();
    // Of the two ports the one nearer to the drowning place is expected, worked out here so that
    // the sites can be moved in the scene.
    const Vec3 port = std::min(Site("Port1"), Site("Port2"),
                               [](Vec3 a, Vec3 b) { return Distance(a, OpenSea) < Distance(b, OpenSea); });
    for (int round = 0; round < 20; ++round) {
        for (const auto& [from, place, cost, cause] :
             {std::tuple{Plaza + Up * 60.f, Site("Hospital"), 2000, DethType::Falling},
              {OpenSea, port, 0, DethType::Drowing}}) {
            const int money = PlayerInfoManager::Money();
            Hero().Object().SetPosition(from);
            // With little health and no stamina left, both the fall and the sea should kill well
            // inside the limit below.
            Hero().Health->Set(10);
            Hero().stats->stamina->Set(0);
            ASSERT_TRUE(Within(30, [&] { return !log->Causes.empty(); }));
            Play(1);
            ExpectOnHisFeetAt(place, 0.3f);
            ASSERT_EQ(money - PlayerInfoManager::Money(), cost);
            // Emptying the log makes the next wait look for a new death. Without it the old entry
            // would end that wait at once. A single element also proves that the death was
            // announced once.
            ASSERT_THAT(std::exchange(log->Causes, {}), testing::ElementsAre(cause));
        }
    }
    Play(5);
    // Twenty rounds make forty deaths, so even one item lost per death would end far above the
    // allowance of 2.
    EXPECT_LE(PoolManager::Instance()->ItemInUseCount(), inUse + 2) << "only the effects that wait to be used again";
}

TEST_F(DeathTest, ADeathBehindTheScreenIsHandledAndEachKeepsItsCause) {
    HitEntity& officer = SceneObject::Create("Officer").Add<HitEntity>();
    officer.Faction = Faction::Police;
    Hero().OnHit({.Type = DamageType::Bullet, .Owner = officer, .Damage = 1000});
    ASSERT_TRUE(Within(5, [] { return !Hero().IsDead(); }));
    EXPECT_THAT(Hero().Position(), IsNear(Site("PoliceStation"), 0.3f));

    // With no port left to choose, a death by water has to fall back on the hospital. It strikes
    // as soon as he is alive again, without the pause that other tests leave.
    PlayerDieManager::Instance()->Ports.clear();
    Hero().OnHit({.Type = DamageType::Water, .Damage = 1000});
    Play(14);
    ExpectOnHisFeetAt(Site("Hospital"), 0.3f);
    // The log was not emptied in between, so it must hold both causes in the order of the deaths.
    EXPECT_THAT(log->Causes, testing::ElementsAre(DethType::Shooting, DethType::Drowing));
}

TEST_F(DeathTest, KnockedIntoDeepWaterHeDrownsAtOnce) {
    // He starts above the water and drops in as a ragdoll, so the drowning has to be noticed while
    // he is knocked down.
    Hero().Object().SetPosition(WithY(OpenSea, 3));
    Hero().ReplaceOnRagdoll(/*canWakeUp=*/true);
    Play(12);
    EXPECT_THAT(log->Causes, testing::ElementsAre(DethType::Drowing));
    EXPECT_TRUE(Hero().IsLive());
}

/// Anyone but the hero lies in a pooled ragdoll, which the wake-uper gives back.
class BystanderTest : public DeathTest {
protected:
    // May be called again for the same owner: health goes back to 100 and the counter is added
    // once more under the same &owner, yet one death must still count as one. The wake-uper is
    // hung under the hips before Init ties it to the owner.
    void KnockDownAt(Vec3 place) {
        owner.Initialization(/*setUpHealth=*/true);
        owner.Health->Setup(100, 100);
        owner.DiedEvent.Add(&owner, [this] { ++deaths; });
        owner.Object().SetActive(false);
        ragdoll = PoolManager::Instance()->GetFromPool(Hero().Ragdoll, place);
        ragdoll->SetActive(true);
        wakeUper = PoolManager::Instance()->GetFromPool<RagdollWakeUper>(Hero().RagdollWakeUper);
        wakeUper->Object().SetParent(ragdoll->FindDescendant("hips"), Keep::LocalPose);
        wakeUper->Init(owner);
    }
    void HitShin(float damage) { ragdoll->FindDescendant("shin.L")->Require<HitEntity>().OnHit({.Damage = damage}); }

    HitEntity& owner = SceneObject::Create("Bystander").Add<HitEntity>();
    Ref<SceneObject> ragdoll;
    Ref<RagdollWakeUper> wakeUper;
    int deaths = 0;
};

TEST_F(BystanderTest, AHitThrowsHimDownAgainAndAKillingOneCountsOnce) {
    KnockDownAt(Plaza + Forward * 4.f);
    ASSERT_TRUE(Within(15, [&] { return wakeUper->CurrentState == RagdollState::Animated; }));
    HitShin(70);
    EXPECT_EQ(wakeUper->CurrentState, RagdollState::Ragdolled);
    ASSERT_TRUE(Within(15, [&] { return owner.IsLive(); }));
    // A hit of 70 on the shin may cost only about 10 of his 100. At that rate the 7000 below would
    // take about 1000, which kills him.
    EXPECT_NEAR(owner.Health->Current, 90, 3);
    EXPECT_FALSE(ragdoll->IsActive());

    KnockDownAt(Plaza + Forward * 4.f);
    HitShin(7000);
    Play(5);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(ragdoll->IsActive() && !owner.IsLive());
}

TEST_F(BystanderTest, AKickEndsHisGettingUp) {
    KnockDownAt(Plaza + Forward * 4.f);
    ASSERT_TRUE(Within(15, [&] { return wakeUper->CurrentState == RagdollState::BlendToAnim; }));
    Play(0.2);
    // He stands one unit behind the ragdoll and faces it, and the kick's own conditions are
    // awaited before the key goes down.
    Hero().Object().SetWorldPose({ragdoll->Position() + Back * 1.f, NoRotation});
    Play(0.1);
    ASSERT_TRUE(Within(1, [] { return Hero().GetInChildren<SuperKick>()->KickConditions(); }));
    Input::Post(KeyEvent{Key("X"), true});
    Play(3);
    EXPECT_EQ(deaths, 1);
    // With the animator off, the get-up clip no longer moves the bones.
    EXPECT_FALSE(ragdoll->Require<Animator>().IsEnabled());
}

TEST_F(BystanderTest, DrownedHeFloatsWhileHeIsSeen) {
    Hero().Object().SetPosition(OpenSea + Back * 8.f);
    KnockDownAt(WithY(OpenSea, 0));
    Play(4);
    EXPECT_EQ(deaths, 1);
    ASSERT_TRUE(ragdoll->IsActive());
    EXPECT_NEAR(ragdoll->FindDescendant("hips")->Position().y, -1.9f, 0.5f);
    // The hero was 8 units from the body. Taking him to the plaza puts it out of sight, and only
    // then may the ragdoll be given back.
    Hero().Object().SetPosition(Plaza);
    EXPECT_TRUE(Within(2, [&] { return !ragdoll->IsActive(); }));
}

}  // namespace
}  // namespace Game
