/*
 * Checks the fighting controller: how it picks a target, which weapon it takes, when it shoots,
 * chases, searches, flees or gives up, and how it deals with people in cars. A test usually takes
 * a fighter and a foe from the pool, provokes the fighter with a weak hit and plays until some
 * state is reached. Inner state is read with ReadValue by the name of the field, so renaming a
 * field of the controller means changing the strings here too. Controllers, seats and bodies are
 * all pooled, and a number of tests make sure that nothing of one user reaches the next.
 */
#include "city/traffic/TrafficManager.h"
#include "foundation/pool/PoolManager.h"
#include "items/pickups/PickUpManager.h"
#include "items/pickups/PickupKinds.h"
#include "npc/combat/SmartHumanoidController.h"
#include "npc/combat/SmartHumanoidWeaponController.h"
#include "npc/registry/EntityManager.h"
#include "npc/root/BaseNPC.h"
#include "npc/root/SpecificNPCLinks.h"
#include "npc/status/BaseStatusNPC.h"
#include "npc/status/DriverStatus.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Inspect.h"
#include "support/CityStageTest.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/status/VehicleStatus.h"
#include "weapons/MeleeWeapon.h"
#include "weapons/RangedWeapon.h"

namespace Game::Enemy {
namespace {

using Type = BaseNPC::NPCControllerType;

/// Fighters of the test content on a flat ground with a walkable mesh, and a hostile who is not the hero.
class SmartHumanoidControllerTest : public CityStageTest {
protected:
    // The foe has 1000 health so that he outlives the shots and blows of a whole test, and any
    // value below that shows that he was hit. His body is 0.3 m in radius, which matters wherever
    // a distance is measured to its near side.
    SmartHumanoidControllerTest() {
        WriteContent({
            {"Foe.template.json", R"({
              "layer": "Character",
              "CapsuleCollider": {"Center": [0, 0.9, 0], "Radius": 0.3, "Height": 1.8},
              "HitEntity": {"Faction": "Player", "MainCollider": ".", "NpcShootVectorOffset": [0, 1.3, 0],
                            "Health": {"Max": 1000, "Current": 1000}}
            })"},
            {"TallRobot.template.json", R"({"extends": "Foe", "tag": "Robot",
                                            "CapsuleCollider": {"Center": [0, 2, 0], "Height": 4}})"},
            // Given up, it stands: so it is known when it went back.
            {"ArmedGangster.template.json",
             R"({"extends": "TestGangster", "HumanoidNPC": {"QuietControllerType": "Simple"}})"},
        });
        // People away from the camera go back to the pool.
        BuildStage();
        // The managers are spawned before the ground, and some frames are played before the first
        // person is taken.
        Spawn("Aiming");
        Spawn("Traffic");
        // The top of the ground lies at y = 0 and it reaches 40 m from the centre each way. Points
        // farther out have nothing below them.
        Build(R"({"layer": "Terrain", "BoxCollider": {"Center": [0, -0.5, 0], "Size": [80, 1, 80]},
                  "NavigationSurface": {"BakeSize": 80}})",
              "Ground");
        Frames();
    }

    // The status is initialised by hand after the body leaves the pool, so a test begins with a
    // fresh life.
    static BaseNPC& Take(std::string_view name, Vec3 at = Zero) {
        BaseNPC& npc = PoolManager::Instance()->GetFromPool(Ref(&Template::Load(name)), at)->Require<BaseNPC>();
        npc.StatusNpc->Initialization();
        return npc;
    }
    static HitEntity& Foe(Vec3 at) {
        return PoolManager::Instance()->GetFromPool(Ref(&Template::Load("Foe")), at)->Require<HitEntity>();
    }
    // This requires the live controller to be the fighting one. Don't use it after the person may
    // have fled or given up.
    static SmartHumanoidController& Fighter(const BaseNPC& npc) {
        return npc.CurrentController()->Require<SmartHumanoidController>();
    }
    /// Plays until the condition holds, for at most so many seconds, and says whether it came to hold.
    bool PlayUntil(const std::function<bool()>& holds, double seconds) {
        // The condition is tested before a frame is played, so one that already holds costs no
        // time. The check after the loop covers the last frame.
        for (int frame = 0; frame < seconds / FrameLength; ++frame, Frames()) {
            if (holds()) return true;
        }
        return holds();
    }
    /// The seat of one who drives a parked car; the car has no driver of its own until it is given this one.
    static DriverStatus& SeatIn(SceneObject& car, SceneObject& driver) {
        const Ref<DriverStatus> seat =
            PoolManager::Instance()->GetFromPool<DriverStatus>(Ref(&Template::Load("DriverSeat")));
        seat->Object().SetParent(car);
        seat->Object().SetLocalPose({{-0.4f, 0.6f, 0.2f}});
        seat->Init(driver, /*vulnerable=*/true);
        return *seat;
    }
    /// Hit by the foe, so that it is the fighter's first target.
    static void Provoke(BaseNPC& npc, HitEntity& foe) { npc.StatusNpc->OnHit({.Owner = foe, .Damage = 1}); }
};

TEST_F(SmartHumanoidControllerTest, ItShootsWhomeverHitsIt) {
    BaseNPC& npc = Take("TestGangster");
    // At 19 m the foe is beyond the pistol's 15, so the fighter has to come closer before it
    // shoots.
    HitEntity& foe = Foe({0, 0, 19});
    SmartHumanoidController& fighter = Fighter(npc);
    Provoke(npc, foe);
    Play(1);
    EXPECT_EQ(fighter.EnemyTarget(), Ref(&foe));
    EXPECT_EQ(fighter.CurrentActionState(), SmartHumanoidController::ActionState::Enemy);
    EXPECT_EQ(fighter.WeaponController->CurrentArchetype(), WeaponArchetype::Ranged) << "the pistol from afar";
    EXPECT_EQ(fighter.AttackDistance(), 15);
    Play(3);
    EXPECT_LT(foe.Health->Current, 1000) << "the animation fired the gun";
    EXPECT_LT(Distance(npc.Position(), foe.Position()), 15) << "it came within reach";
    // A fighter with a gun must not walk right up to its target, so twice the melee distance is
    // the lower bound.
    EXPECT_GT(Distance(npc.Position(), foe.Position()), 2 * fighter.MeleeAttackDistance) << "but kept its distance";
}

TEST_F(SmartHumanoidControllerTest, ItsTemperAndHealthDecideWhetherItFightsOrFlees) {
    // The limit for a neutral temper lies at 0.3 of full health, and exactly 0.3 already flees.
    // The aggressive one fights on at 0.1, and a coward flees even in full health.
    const std::tuple<ActionType, float, Type> cases[]{
        {ActionType::Agressive, 0.1f, Type::Smart},
        {ActionType::Neutral, 0.31f, Type::Smart},
        {ActionType::Neutral, 0.3f, Type::Runner},
        {ActionType::Coward, 1, Type::Runner},
    };
    HitEntity& foe = Foe({0, 0, 8});
    for (const auto& [temper, health, wanted] : cases) {
        BaseNPC& npc = Take("TestGangster", {3, 0, 0});
        // The temper is changed while no controller is live, so that the fighting controller
        // starts with the new one.
        npc.ChangeController(Type::None);
        npc.SpecificNpcLinks->SmartActionType = temper;
        npc.ChangeController(Type::Smart);
        npc.StatusNpc->Health->Current = health * npc.StatusNpc->Health->Max;
        // Added directly and not by Provoke, whose damage would lower the share of health that was
        // just set.
        Fighter(npc).AddPersonalTarget(foe);
        Play(0.6);
        EXPECT_EQ(npc.CurrentControllerType(), wanted) << EnumName(temper) << " at " << health;
        PoolManager::Instance()->ReturnToPool(npc);
    }
}

TEST_F(SmartHumanoidControllerTest, WhoAttackedItComesFirstThenWhomItSeesAndTheDeadAndGoneAreDropped) {
    BaseNPC& npc = Take("TestGangster");
    SmartHumanoidController& fighter = Fighter(npc);
    HitEntity& attacker = Foe({0, 0, 12});
    HitEntity& seen = Foe({0, 0, 6});
    HitEntity& glimpsed = Foe({0, 0, 3});
    // Three lists are filled in the reverse of their rank: the secondary sight list, the main one,
    // and the personal targets. The nearest foe is in the lowest list, so distance alone would
    // choose wrongly.
    fighter.AddTarget(glimpsed, /*toSecondary=*/true);
    fighter.AddTarget(seen, false);
    Provoke(npc, attacker);
    float range = 0;
    EXPECT_EQ(fighter.FindNearesEnemyTarget(range), Ref(&attacker)) << "though both others are nearer";
    // The range is a squared distance: 12 m less the body's radius of 0.3 is 11.7, squared about
    // 136.9.
    EXPECT_NEAR(range, 11.7f * 11.7f, 0.01f) << "to the near side of its body";

    attacker.Dead = true;
    EXPECT_EQ(fighter.FindNearesEnemyTarget(range), Ref(&seen)) << "the main sight list before the other";
    // Looking for a target also clears the dead out of the list.
    EXPECT_EQ(ReadValue(fighter, "personalTargets"), Data(std::vector<Data>{}));

    // One gone from the scene is still chosen this once, and then forgotten.
    seen.Object().SetActive(false);
    EXPECT_EQ(fighter.FindNearesEnemyTarget(range), Ref(&seen));
    EXPECT_EQ(fighter.FindNearesEnemyTarget(range), Ref(&glimpsed));
}

TEST_F(SmartHumanoidControllerTest, ItKeepsAimingForTwoSecondsAfterItStoppedShooting) {
    BaseNPC& npc = Take("TestGangster");
    SmartHumanoidController& fighter = Fighter(npc);
    HitEntity& foe = Foe({0, 0, 10});
    Provoke(npc, foe);
    // The animator's Strafe flag stands for aiming here.
    const auto aims = [&] { return npc.NPCAnimator->GetBool("Strafe"); };
    ASSERT_TRUE(PlayUntil(aims, 2));

    // Far out of reach: it runs after him, and no longer attacks.
    foe.Object().SetPosition({0, 0, 70});
    // The clock starts when the attack ends, not when the foe moves, because the fighter may need
    // some frames to notice.
    ASSERT_TRUE(PlayUntil([&] { return !ReadValue(fighter, "attackEnemy").AsBool(); }, 1));
    const double stopped = Time::Now();
    EXPECT_TRUE(aims());
    EXPECT_TRUE(PlayUntil([&] { return !aims(); }, 3));
    EXPECT_NEAR(Time::Now() - stopped, SmartHumanoidController::AimDelay, 0.1);
}

TEST_F(SmartHumanoidControllerTest, ItsAnimationFiresTheGunOfTheControllerItHasNowAndNotOfOneItGaveBack) {
    BaseNPC& npc = Take("TestGangster");
    HitEntity& foe = Foe({0, 0, 10});
    Provoke(npc, foe);
    ASSERT_TRUE(PlayUntil([&] { return foe.Health->Current < foe.Health->Max; }, 3));

    // Its fighting goes back to the pool, and to another, who has nobody to shoot at.
    npc.ChangeController(Type::None);
    // The other one is taken in between so that it receives the controller just given back. The
    // first then gets a different one, which the next assertion makes sure of.
    const BaseNPC& other = Take("TestGangster", {30, 0, 0});
    npc.ChangeController(Type::Smart);
    ASSERT_NE(npc.CurrentController(), other.CurrentController());
    // Health is filled up again, so that a new loss can only come from a shot fired after the
    // change.
    foe.Health->Current = foe.Health->Max;
    Provoke(npc, foe);
    EXPECT_TRUE(PlayUntil([&] { return foe.Health->Current < foe.Health->Max; }, 3));
}

TEST_F(SmartHumanoidControllerTest, ALentControllerDoesNotWalkTheWayItsLastFighterWent) {
    BaseNPC& first = Take("TestGangster");
    HitEntity& ahead = Foe({0, 0, 30});
    Provoke(first, ahead);
    // Long enough for the controller to be on its way, so that it has a path and a direction that
    // could be left over.
    Play(1.5);
    const Ref<BaseControllerNPC> lent = first.CurrentController();
    first.ChangeController(Type::None);

    // Facing as the first one did, with its foe behind it.
    BaseNPC& next = Take("TestGangster", {10, 0, 0});
    // The test means something only if the pool lends the same controller again.
    ASSERT_EQ(next.CurrentController(), lent);
    SmartHumanoidController& fighter = Fighter(next);
    Provoke(next, Foe({10, 0, -30}));
    ASSERT_TRUE(PlayUntil([&] { return ReadValue(fighter, "moveToDestination").AsBool(); }, 1));
    Frames();
    // A negative forward amount means that the point to reach lies behind it. A path left from the
    // first fighter would point ahead and give a positive one.
    EXPECT_LT(ReadValue(*fighter.AnimationController, "forwardAmount").AsFloat(), 0) << "it heads back at once";
}

TEST_F(SmartHumanoidControllerTest, ItHoldsItsFireUntilItsPathRunsStraightToTheTarget) {
    // A low wall, which it sees and shoots over, but has to walk round.
    Build(R"({"layer": "SimpleStaticObject", "BoxCollider": {"Center": [0, 0.4, 0], "Size": [12, 0.8, 1]},
              "NavigationObstacle": {"Center": [0, 0.4, 0], "Size": [12, 0.8, 1]}})")
        .SetPosition({0, 0, 5});
    BaseNPC& npc = Take("TestGangster");
    SmartHumanoidController& fighter = Fighter(npc);
    HitEntity& foe = Foe({0, 0, 10});
    Provoke(npc, foe);
    ASSERT_TRUE(
        PlayUntil([&] { return fighter.CurrentActionState() == SmartHumanoidController::ActionState::Enemy; }, 1));
    EXPECT_FALSE(ReadValue(fighter, "attackEnemy").AsBool()) << "its way turns at the end of the wall";
    EXPECT_TRUE(PlayUntil([&] { return ReadValue(fighter, "attackEnemy").AsBool(); }, 6)) << "round it, it fires";
    // It has gone well to the side, so it fired after walking round and not from where it began.
    EXPECT_GT(std::abs(npc.Position().x), 4);
}

TEST_F(SmartHumanoidControllerTest, ATargetInTheAirIsShotFromTwiceAsFarAndNotChasedOutOfReach) {
    BaseNPC& npc = Take("TestGangster");
    SmartHumanoidController& fighter = Fighter(npc);
    EXPECT_EQ(fighter.ProjectionOnGround({5, 2, 5}), Vec3(5, 0, 5));
    // This point lies far outside the ground, which ends at 40 m.
    EXPECT_EQ(fighter.ProjectionOnGround({500, 2, 5}), Vec3(500, 2, 5)) << "no ground below: the point stays";

    // Beyond the reach of a shot even from the air, so that it comes closer.
    HitEntity& hovering = Foe({0, 2, 35});
    fighter.AddPersonalTarget(hovering);
    Play(0.6);
    EXPECT_EQ(fighter.AttackDistance(), 30);
    EXPECT_TRUE(npc.CurrentController()->Get<SmartHumanoidController>()) << "it stays to fight";
    const float start = npc.Position().z;
    Play(1);
    EXPECT_GT(npc.Position().z, start + 1) << "pursued";

    // Only the height changes, to 40 m. The first second lets the fighter come to rest, and the
    // next one measures whether it stays.
    hovering.Object().SetPosition({0, 40, 35});
    Play(1);
    const Vec3 stood = npc.Position();
    Play(1);
    EXPECT_LT(Distance(npc.Position(), stood), 0.4f) << "too high to chase: it only turns to face him";
}

TEST_F(SmartHumanoidControllerTest, WithNoTargetLeftItSearchesAndThenGivesUpUnlessHitMeanwhile) {
    BaseNPC& npc = Take("ArmedGangster");
    // The slot is asked for through the queue, the way a person gets it in the city, and is
    // granted in a later frame.
    Traffic::TrafficManager::Instance()->EnrollSmartSlotQueue(npc);
    Frames();
    ASSERT_EQ(npc.CurrentControllerType(), Type::Smart);
    SmartHumanoidController& fighter = Fighter(npc);
    HitEntity& foe = Foe({0, 0, 30});
    fighter.AddPersonalTarget(foe);
    Play(1);
    ASSERT_EQ(fighter.CurrentActionState(), SmartHumanoidController::ActionState::Enemy);

    // Gone while far off, so that it is still on its way there when it gives up.
    PoolManager::Instance()->ReturnToPool(foe);
    // First the target is lost, then the search begins, then the controller goes quiet. Each step
    // takes its own time stamp, so the half second and the three seconds are measured apart.
    ASSERT_TRUE(PlayUntil([&] { return !fighter.EnemyTarget(); }, 1.5));
    const double lost = Time::Now();
    ASSERT_TRUE(PlayUntil([&] { return ReadValue(fighter, "SearchingStartTime").AsFloat() != 0; }, 1.5));
    EXPECT_NEAR(Time::Now() - lost, 0.5, 0.05) << "it waits half a second before it searches";
    const double searched = Time::Now();
    EXPECT_TRUE(PlayUntil([&] { return npc.CurrentControllerType() == Type::Simple; }, 3.5));
    EXPECT_NEAR(Time::Now() - searched, 3, 0.05) << "and searches for 3 s";

    BaseNPC& other = Take("ArmedGangster", {5, 0, 0});
    Traffic::TrafficManager::Instance()->EnrollSmartSlotQueue(other);
    // After 2 s without a target it hasn't given up yet, since that takes half a second and three
    // more.
    Play(2);
    HitEntity& attacker = Foe({5, 0, 8});
    Provoke(other, attacker);
    // 5 s have now passed since it was enrolled, more than the 3.5 after which it would have given
    // up, so it was the hit that kept it fighting.
    Play(3);
    EXPECT_EQ(other.CurrentControllerType(), Type::Smart);
    EXPECT_EQ(Fighter(other).EnemyTarget(), Ref(&attacker));
}

TEST_F(SmartHumanoidControllerTest, AFriendInTheLineOfFireMakesItStepAside) {
    BaseNPC& shooter = Take("TestGangster");
    // The mate stands at 4 m, on the line between the shooter and the foe at 9 m. He is made quiet
    // below, so he doesn't join the fight or walk out of the line.
    BaseNPC& mate = Take("ArmedGangster", {0, 0, 4});
    HitEntity& foe = Foe({0, 0, 9});
    mate.ChangeController(Type::Simple);
    SmartHumanoidController& fighter = Fighter(shooter);
    Provoke(shooter, foe);
    ASSERT_TRUE(PlayUntil(
        [&] { return ReadValue(fighter, "currentAttackState.RangedAttackState") == Data("ShootInFriendly"); }, 2));
    Play(0.2);
    EXPECT_GT(ReadValue(fighter, "strafeTimer").AsFloat(), 0);
    EXPECT_GT(fighter.AnimationController->StrafeAmount(), 0.5f) << "sideways, out of the line";
    // Checked while it is still stepping aside. Shots that follow once the line is clear are not
    // covered by this.
    EXPECT_EQ(foe.Health->Current, 1000) << "no shot through the friend";
    Play(1.5);
    EXPECT_GT(std::abs(shooter.Position().x), 0.3f);
}

TEST_F(SmartHumanoidControllerTest, OutOfAmmunitionItTakesTheBatAndComesCloser) {
    BaseNPC& npc = Take("TestGangster");
    HitEntity& foe = Foe({0, 0, 8});
    SmartHumanoidController& fighter = Fighter(npc);
    Provoke(npc, foe);
    Play(0.6);
    // The gun is fetched while it is still in the hand, because the change of weapon follows
    // within frames of it running dry.
    const Ref<RangedWeapon> gun = fighter.WeaponController->CurrentWeapon().As<RangedWeapon>();
    ASSERT_TRUE(gun);
    // Both the reserve and the cartridge must be empty, or it would reload and keep the gun.
    gun->AmmoOutOfCartridgeCount = 0;
    gun->SetAmmoInCartridgeCount(0);
    Frames(2);
    EXPECT_EQ(fighter.WeaponController->CurrentArchetype(), WeaponArchetype::Melee);
    // The reach shrinks from the pistol's 15 m to 3.4 with the bat, which is what makes it come
    // closer.
    EXPECT_EQ(fighter.AttackDistance(), 3.4f);
    Play(4);
    EXPECT_LT(foe.Health->Current, 1000) << "struck with the bat";
}

TEST_F(SmartHumanoidControllerTest, AMeleeFighterHaltsAtItsReachAndStrikesWithoutPressingIn) {
    struct Fight {
        BaseNPC* npc;
        HitEntity* foe;
        float nearest = Infinity;
    };
    // Far enough apart that each sees only its own foe.
    std::vector<Fight> fights;
    // Both fights run at the same time, 30 m apart, each with a foe 8 m in front.
    for (const auto& [name, x] : {std::pair{"TestGangsterBat", -15.f}, {"TestGangsterKnife", 15.f}}) {
        BaseNPC& npc = Take(name, {x, 0, 0});
        HitEntity& foe = Foe({x, 0, 8});
        Provoke(npc, foe);
        fights.push_back({&npc, &foe});
    }
    // The condition returns false every time, so this plays the full six seconds and uses the
    // check in each frame to record the smallest distance.
    PlayUntil(
        [&] {
            for (Fight& fight : fights)
                fight.nearest = std::min(fight.nearest, Length(Flat(fight.foe->Position() - fight.npc->Position())));
            return false;
        },
        6);
    for (const Fight& fight : fights) {
        SCOPED_TRACE(fight.npc->Object().Name());
        // The weapon is asked for its own reach, so the bat and the knife are each held to their
        // own distance.
        const Ref<MeleeWeapon> melee = Fighter(*fight.npc).WeaponController->CurrentWeapon().As<MeleeWeapon>();
        ASSERT_TRUE(melee);
        EXPECT_LT(fight.foe->Health->Current, 1000) << "struck";
        // Bodies that touch stand 0.6 m apart; the blow would pass through him long before that.
        EXPECT_GT(fight.nearest, melee->AttackDistance - 0.1f);
        EXPECT_LT(Length(Flat(fight.foe->Position() - fight.npc->Position())), melee->AttackDistance + 0.5f)
            << "it stays at striking range";
    }
}

TEST_F(SmartHumanoidControllerTest, TheDeadAreNotGrantedASlot) {
    BaseNPC& npc = Take("ArmedGangster");
    Traffic::TrafficManager::Instance()->EnrollSmartSlotQueue(npc);
    // He dies while he is waiting in the queue, before the next frame could grant him the slot.
    npc.StatusNpc->Die();
    Frames();
    EXPECT_NE(npc.CurrentControllerType(), Type::Smart);
    // The count must stay at zero as well, or a slot would be lost to somebody who can't use it.
    EXPECT_EQ(ReadValue(*Traffic::TrafficManager::Instance(), "currentSmartControllersCount").AsInteger(), 0);
}

TEST_F(SmartHumanoidControllerTest, ItSeesWhoComesNearAndForgetsWhoGoesButNeverTheHero) {
    LoadScene("Arena");
    HitEntity& hero = *EntityManager::Instance()->Player();
    BaseNPC& npc = Take("TestGangster", {0, 0, 60});
    SmartHumanoidController& fighter = Fighter(npc);
    // Both start out of sight: the foe is 30 m from the fighter, and the hero is elsewhere in the
    // arena.
    HitEntity& foe = Foe({0, 0, 90});
    Frames(2);
    float range = 0;
    ASSERT_EQ(fighter.FindNearesEnemyTarget(range), nullptr) << "nobody in sight";

    for (HitEntity* comer : {&foe, &hero}) {
        // The comer is moved to 10 m from the fighter and then to 40 m. Two frames each time let
        // the sensor notice the change.
        comer->Object().SetPosition({0, 0, 50});
        Frames(2);
        EXPECT_EQ(ReadValue(fighter, "targetInSightSensor"), Data(std::vector<Data>{comer->Object().Name()}));
        comer->Object().SetPosition({0, 0, 100});
        Frames(2);
    }
    // The foe had left the list before the hero came, as the check within the loop shows. The hero
    // stays in it although he is now as far away.
    EXPECT_EQ(ReadValue(fighter, "targetInSightSensor"), Data(std::vector<Data>{"Hero"})) << "the foe is forgotten";
}

TEST_F(SmartHumanoidControllerTest, StandingItTurnsToWhatLiesFarToItsSideAndNotWhilePulledFromACar) {
    BaseNPC& npc = Take("TestGangster");
    SmartHumanoidAnimationController& body = *Fighter(npc).AnimationController;
    // With this flag set, a second of play must change neither its place nor its facing.
    npc.NPCAnimator->SetBool("ForceGet", true);
    Play(1);
    EXPECT_THAT(npc.Position(), IsNear(Zero, 0.01f)) << "being pulled out, it is left alone";
    EXPECT_NEAR(npc.Object().Euler().y, 0, 0.01f);

    // Driven by hand from here on, standing still, with the look point on a circle round it.
    for (const auto& [degrees, turns] : {std::pair{90.f, false}, std::pair{120.f, true}}) {
        npc.Object().SetRotation(NoRotation);
        const Vec3 look = AngleAxis(degrees, Up) * Forward * 5.f;
        // Only the look point is given and the rest of the input stays at its defaults, so the
        // body has no order to walk and can only turn on the spot.
        for (int frame = 0; frame < 30; ++frame, Frames()) body.Move({.LookPos = look});
        const float turned = std::abs(SignedAngle(Forward, npc.Object().Forward(), Up));
        // A turn of more than one degree counts. At 90 degrees the look point is still within what
        // the standing body tolerates, at 120 it is not.
        EXPECT_EQ(turned > 1, turns) << degrees << " degrees to its side: turned by " << turned;
    }
}

TEST_F(SmartHumanoidControllerTest, ItDropsAmmunitionForTheGunInItsHandToItsLeft) {
    // The manager that keeps the dropped pickups must exist before the death.
    Spawn("PickUps");
    BaseNPC& npc = Take("TestGangster");
    // A life that begins forgets who listened to the last one's death.
    npc.ChangeController(Type::None);
    npc.ChangeController(Type::Smart);
    npc.StatusNpc->Die();
    const std::vector<Ref<PickUp>>& dropped = PickUpManager::Instance()->DropedPickups();
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0].As<BulletsPickup>()->BulletType, AmmoTypes::mm9);
    // The dead one stood at the origin facing along z, so one metre to its left is x = -1.
    EXPECT_THAT(dropped[0]->Position(), IsNear(Vec3(-1, 0, 0), 0.01f));
}

TEST_F(SmartHumanoidControllerTest, ARobotSmashesTheGroundUnlessSomethingTallStandsBeforeIt) {
    BaseNPC& robot = Take("TestGangster");
    // The tag makes a robot of an ordinary gangster, and the explosion it needs for a smash is set
    // by hand.
    robot.Object().SetTag("Robot");
    SmartHumanoidController& fighter = Fighter(robot);
    fighter.AnimationController->SmashPrefab = Template::Load("SmashExplosion");
    HitEntity& foe = Foe({0, 0, 1.2f});
    Provoke(robot, foe);
    ASSERT_TRUE(PlayUntil([&] { return robot.NPCAnimator->GetBool("DoSmash"); }, 3)) << "with the bat, close up";

    const float before = foe.Health->Current, own = robot.StatusNpc->Health->Current;
    // Called by hand in place of the animation, so that the loss of health on both sides can be
    // compared around one smash.
    robot.Require<HumanoidNPC>().Smash();
    EXPECT_LT(foe.Health->Current, before);
    EXPECT_EQ(robot.StatusNpc->Health->Current, own) << "it spares itself";

    // The first foe leaves before the tall one arrives, so there is a single target to choose. The
    // new one is 4 m high and carries the robot's tag.
    PoolManager::Instance()->ReturnToPool(foe);
    HitEntity& tall =
        PoolManager::Instance()->GetFromPool(Ref(&Template::Load("TallRobot")), Vec3(0, 0, 1.2f))->Require<HitEntity>();
    Provoke(robot, tall);
    EXPECT_TRUE(PlayUntil([&] { return robot.NPCAnimator->IsIn("Strike", 2); }, 3)) << "a blow, not a smash";
}

TEST_F(SmartHumanoidControllerTest, ADriverIsSeenThroughHisCarAndOneWithoutAGunRunsFromHim) {
    SceneObject& car = Spawn("TestDrivenCar", {{0, 0, 10}});
    // The driver is an empty object, and the seat takes the place of his body as a target. Its
    // faction is set by hand to make it hostile to the gang.
    DriverStatus& seat = SeatIn(car, Build("{}"));
    seat.Faction = Faction::Player;
    HitEntity& behind = Foe({0, 0, 14});
    BaseNPC& gunman = Take("TestGangster");
    Frames(2);
    // The seat and the foe lie on the same line, with the car's body in between. What differs is
    // whether the thing in the way belongs to the target's own car.
    EXPECT_TRUE(Fighter(gunman).TargetInSightLine(seat)) << "the car hides nobody who sits in it";
    EXPECT_FALSE(Fighter(gunman).TargetInSightLine(behind)) << "but whoever stands behind it";

    BaseNPC& batsman = Take("TestGangsterBat", {2, 0, 0});
    Provoke(batsman, seat);
    Provoke(gunman, seat);
    Play(1);
    EXPECT_EQ(batsman.CurrentControllerType(), Type::Runner) << "a bat cannot reach into a car";
    // The same seat keeps the gunman fighting, since a shot can reach it.
    EXPECT_EQ(Fighter(gunman).EnemyTarget(), Ref<HitEntity>(&seat));
}

TEST_F(SmartHumanoidControllerTest, TheHerosSeatIsSeenAsHisCarPassesAndHeIsTheTargetAgainOnceHeGetsOut) {
    LoadScene("Arena");
    HitEntity& hero = *EntityManager::Instance()->Player();
    BaseNPC& npc = Take("TestGangster", {0, 0, 60});
    SmartHumanoidController& fighter = Fighter(npc);
    SceneObject& car = Spawn("TestDrivenCar", {{0, 0, 70}});
    DriverStatus& seat = SeatIn(car, hero.Object());
    // The seat knows from the body it was given that the hero is sitting in it.
    ASSERT_TRUE(seat.IsPlayer());
    auto& vehicle = car.Require<Vehicle::DrivableVehicle>();
    fighter.AddVehicleTargets(car.Require<Collider>());
    EXPECT_EQ(ReadValue(fighter, "secondaryTargetInSightSensor"), Data(std::vector<Data>{})) << "an empty car is none";
    // From now on the car names its driver, so the same call that found nothing before adds his
    // seat to the secondary list.
    vehicle.CurrentDriver = seat;
    fighter.AddVehicleTargets(car.Require<Collider>());
    EXPECT_EQ(ReadValue(fighter, "secondaryTargetInSightSensor"), Data(std::vector<Data>{seat.Object().Path()}));

    fighter.AddPersonalTarget(seat);
    // Returning the seat stands for the hero getting out. The personal target must move from the
    // seat to his body, or the fighter would keep aiming at an object that is back in the pool.
    PoolManager::Instance()->ReturnToPool(seat);
    EXPECT_EQ(ReadValue(fighter, "personalTargets"), Data(std::vector<Data>{hero.Object().Name()}));

    // One who was after his seat, and has since gone home and come back as someone else, owes him nothing.
    DriverStatus& next = SeatIn(car, hero.Object());
    fighter.AddPersonalTarget(next);
    // The order matters: the fighter goes home first, while the seat is still in use, and comes
    // back before the seat is returned. If it were still listening to the seat, the hero would now
    // turn up among the targets of its new life.
    PoolManager::Instance()->ReturnToPool(npc);
    BaseNPC& again = Take("TestGangster", {0, 0, 40});
    ASSERT_EQ(&again, &npc);
    PoolManager::Instance()->ReturnToPool(next);
    EXPECT_EQ(ReadValue(Fighter(again), "personalTargets"), Data(std::vector<Data>{}));
}

TEST_F(SmartHumanoidControllerTest, AnArmouredCarIsAttackedInPlaceOfItsDriverAndAnyCarWhereCarsAreTargets) {
    BaseNPC& npc = Take("TestGangster");
    SmartHumanoidController& fighter = Fighter(npc);
    SceneObject& car = *PoolManager::Instance()->GetFromPool(Ref(&Template::Load("Hatchback")), {0, 0, 10});
    auto& vehicle = car.Require<Vehicle::DrivableVehicle>();
    const Ref<HitEntity> hull = vehicle.GetVehicleStatus();
    ASSERT_TRUE(hull);
    vehicle.GetVehicleStatus()->IsArmored = true;
    HitEntity& foe = Foe({0, 0, 30});
    DriverStatus& seat = SeatIn(car, foe.Object());
    // This second Init replaces the one made in SeatIn and leaves the driver invulnerable.
    seat.Init(foe.Object(), /*vulnerable=*/false);
    seat.Faction = Faction::Player;
    vehicle.CurrentDriver = seat;
    Collider& body = *car.GetInChildren<Collider>();

    fighter.AddVehicleTargets(body);
    // The hull goes into the main sight list, where a hostile driver behind armour is represented
    // by his car.
    EXPECT_EQ(ReadValue(fighter, "targetInSightSensor"), Data(std::vector<Data>{hull->Object().Path()}));
    fighter.AddPersonalTarget(seat);
    float range = 0;
    // The seat was added as a personal target, which would normally come first, yet it is passed
    // over because it can't be hurt.
    EXPECT_EQ(fighter.FindNearesEnemyTarget(range), hull) << "his seat is out of reach";

    // Without a driver there is nobody hostile in the car. It is taken as a target just because
    // cars are allowed, and therefore lands in the secondary list.
    vehicle.CurrentDriver = nullptr;
    fighter.VehiclesAsTargets = true;
    fighter.AddVehicleTargets(body);
    EXPECT_EQ(ReadValue(fighter, "secondaryTargetInSightSensor"), Data(std::vector<Data>{hull->Object().Path()}));
}

}  // namespace
}  // namespace Game::Enemy
