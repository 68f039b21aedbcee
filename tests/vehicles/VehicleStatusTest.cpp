/*
 * Covers the life of a car's health: hits lower it, the share left picks a damage grade, the
 * critical grade sets the car on fire, and at zero the car leaves a wreck and returns to its pool.
 * VehicleStatus links these steps, and also passes harm on to the driver, the factions and the
 * hero inside. Most tests take a BurningCar of 100 health, shoot it through OnHit and read the
 * results straight away, or after a wait where fire or physics must act. Later tests use the
 * city's own cars for crashes, damage meshes and the camera.
 */
#include "vehicles/status/VehicleStatus.h"

#include "camera/collision/IgnoreCollision.h"
#include "foundation/pool/PoolManager.h"
#include "npc/factions/FactionsManager.h"
#include "npc/registry/EntityManager.h"
#include "npc/root/BaseNPC.h"
#include "npc/status/DriverStatus.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "player/PlayerTest.h"
#include "player/interactions/PlayerInteractionsManager.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/details/CarSpecific.h"
#include "vehicles/status/DestroyedCar.h"
#include "weapons/WholeBody.h"
#include "weapons/combos/ComboManager.h"
#include "weapons/explosions/Explosion.h"

namespace Game {
namespace {

using Character::IgnoreCollision;
using Vehicle::DrivableVehicle;
using Vehicle::VehicleStatus;

/// A car of 100 health (BurningCar) whose wreck has a wheel on each side, parked far from the hero.
class VehicleStatusTest : public PlayerTest {
protected:
    static constexpr Vec3 Parking{40, 0.8f, 40};

    // The car comes from the pool, so it may have been used before in the same test; a frame
    // passes before anyone touches it.
    DrivableVehicle& TakeCar() {
        DrivableVehicle& car = *PoolManager::Instance()->GetFromPool<DrivableVehicle>(
            Template::Load("BurningCar").Require<DrivableVehicle>(), Parking);
        Frames();
        return car;
    }

    /// A driver of the city's at the wheel.
    static Enemy::DriverStatus& Seat(DrivableVehicle& car) {
        // The seat is already among the car's children, so this works for a car that has a
        // DriverStatus built in.
        Enemy::DriverStatus& seat = *car.Object().GetInChildren<Enemy::DriverStatus>();
        seat.Faction = Faction::Civilian;
        seat.Initialization();
        // Having the seat is not enough: CurrentDriver is what marks the car as occupied.
        car.CurrentDriver = seat;
        return seat;
    }

    // Without an owner the shot is nobody's, which matters for blame but not for damage.
    static void Shoot(VehicleStatus& status, float damage, Ref<HitEntity> owner = nullptr) {
        status.OnHit({.Type = DamageType::Bullet, .Owner = owner, .Damage = damage, .Position = status.Position()});
    }

    static FactionsManager& Factions() { return *FactionsManager::Instance(); }
};

TEST_F(VehicleStatusTest, HealthShowsInGradesThatHoldAtTheEnd) {
    VehicleStatus& status = *TakeCar().Object().GetInChildren<VehicleStatus>();
    // Health left, the share in tenths (a tie to the even one), and the grade.
    const std::tuple<float, float, std::string_view> cases[] = {
        {100, 1.0f, "None"},          {75, 0.8f, "None"},          {74, 0.7f, "Damage/Low"},
        {65, 0.6f, "Damage/Low"},     {50, 0.5f, "Damage/Medium"}, {21, 0.2f, "Damage/Critical"},
        {4, 0.0f, "Damage/Critical"},
    };
    // With 100 as the maximum, 75 is 7.5 tenths, which goes to the even 8 and still counts as
    // whole, while 74 gives 7 and is Low. 65 is 6.5 tenths and goes to the even 6, and 4 goes to
    // 0.
    for (const auto& [health, share, grade] : cases) {
        // Health is written without a hit, so the grade follows from the call below alone.
        status.Health->Current = health;
        status.UpdateSmokeState();
        EXPECT_FLOAT_EQ(status.HealthProcent(), share) << health;
        EXPECT_EQ(status.currentDamageGrade, grade) << health;
    }
    EXPECT_EQ(status.CalculateSmokeState(0), "Damage/Critical") << "nothing left keeps the last grade";
}

TEST_F(VehicleStatusTest, ACriticalCarBurnsEverySecondUntilRepaired) {
    VehicleStatus& status = *TakeCar().Object().GetInChildren<VehicleStatus>();
    // 30 of 100 are left, a share of 0.3, which does not burn yet. The next 9 leave 21, a share of
    // 0.2, which is critical and lights the fire.
    Shoot(status, 70, Ref<HitEntity>(Hero()));
    EXPECT_FALSE(status.burned);
    Shoot(status, 9, Ref<HitEntity>(Hero()));
    EXPECT_TRUE(status.burned);
    EXPECT_FLOAT_EQ(status.Health->Current, 11) << "the fire takes its first 10 at once";
    Play(1.05f);
    EXPECT_FLOAT_EQ(status.Health->Current, 1) << "and 10 a second";
    const SceneObject& car = *status.rootObject;
    // The second tick takes more than the 1 health that remains, so the car dies of the fire.
    Play(1);
    EXPECT_FALSE(car.IsActive()) << "burnt out";
    EXPECT_FALSE(status.LastHitOwner) << "by no one's hand, though the hero set it on fire";
}

TEST_F(VehicleStatusTest, RepairPutsTheFireOut) {
    VehicleStatus& status = *TakeCar().Object().GetInChildren<VehicleStatus>();
    // The larger scale leaves room between grades. From a full 1000 the shot leaves 150 and the
    // fire's first bite 140; the repair of 500 then gives 640, a share of 0.6, which is Low and
    // does not burn.
    status.Health->Max = 1000;
    status.Repair(1000);
    Shoot(status, 850);
    ASSERT_TRUE(status.burned);
    status.Repair(500);
    EXPECT_FALSE(status.burned);
    EXPECT_EQ(status.currentDamageGrade, "Damage/Low");
    const float health = status.Health->Current;
    // Long enough for three more bites of 10 if the fire were still going.
    Play(3);
    EXPECT_FLOAT_EQ(status.Health->Current, health);
}

TEST_F(VehicleStatusTest, OnlyShootingAnOccupiedCarOfAnotherIsAnAttack) {
    Slider& stars = SceneObject::Create("Stars").Add<Slider>();
    stars.SetRange(0, 5);
    Factions().CopRelationSlider = stars;
    DrivableVehicle& car = TakeCar();
    VehicleStatus& status = *car.Object().GetInChildren<VehicleStatus>();
    // The shots that must not count come first, while the relation is still 0; the first one that
    // does count lowers it for the rest of the test.
    Shoot(status, 1, Ref<HitEntity>(Hero()));
    EXPECT_EQ(Factions().GetPlayerRelationsValue(Faction::Civilian), 0) << "an empty car";

    Seat(car);
    Shoot(status, 1);
    EXPECT_EQ(Factions().GetPlayerRelationsValue(Faction::Civilian), 0) << "nobody's shot";
    Shoot(status, 1, Ref<HitEntity>(Hero()));
    EXPECT_LT(Factions().GetPlayerRelationsValue(Faction::Civilian), 0) << "the hero's, at its driver";

    // A new baseline, since the shot above has already moved the relation away from 0.
    const float civilians = Factions().GetPlayerRelationsValue(Faction::Civilian);
    auto& interactions = *Character::PlayerInteractionsManager::Instance();
    // Both the vehicle and the flag are set by hand, which makes this the hero's own car without
    // playing out his entry.
    interactions.LastDrivableVehicle = car;
    interactions.inVehicle = true;
    Shoot(status, 1, Ref<HitEntity>(Hero()));
    EXPECT_EQ(Factions().GetPlayerRelationsValue(Faction::Civilian), civilians) << "his own car";
    // The manager is reached through a shared instance, so the flag is put back.
    interactions.inVehicle = false;
}

TEST_F(VehicleStatusTest, DeathKillsTheDriverLeavesAWreckAndSendsTheCarHome) {
    DrivableVehicle& car = TakeCar();
    VehicleStatus& status = *car.Object().GetInChildren<VehicleStatus>();
    Enemy::DriverStatus& driver = Seat(car);
    const float police = Factions().GetPlayerRelationsValue(Faction::Police);

    // Twice the car's health, so one shot ends it. The checks below run without a frame in
    // between: the driver's death, the crime and the return to the pool all happen inside this
    // hit.
    Shoot(status, 200, Ref<HitEntity>(Hero()));
    EXPECT_TRUE(driver.Dead);
    EXPECT_EQ(driver.LastHitOwner, Ref<HitEntity>(Hero()));
    EXPECT_LT(Factions().GetPlayerRelationsValue(Faction::Police), police) << "a crime";
    EXPECT_FALSE(car.Object().IsActive()) << "home in its pool";
    // The status belongs to a pooled car and is reset on its way home, so Dead cannot be used
    // afterwards to tell that it blew up.
    EXPECT_FALSE(status.Dead) << "and whole again";
    EXPECT_EQ(status.Health->Current, status.Health->Max);

    // The wreck is a separate object that outlives the car's return, and the status keeps hold of
    // it.
    const Ref<SceneObject> wreck = status.destroyedObject;
    ASSERT_TRUE(wreck);
    EXPECT_LT(Distance(wreck->Position(), Parking), 0.5f);
    // The wheels are loose bodies now and need time to fly clear.
    Play(1);
    const auto& pieces = wreck->Require<Vehicle::DestroyedCar>();
    const SceneObject &left = pieces.LeftWheels[0]->Object(), &right = pieces.RightWheels[0]->Object();
    EXPECT_FALSE(left.Parent());
    // Distance along the wreck's right axis, negative on the left. The wheel is mounted at -1, so
    // passing -1.2 means that it has moved outwards by more than 0.2 m.
    EXPECT_LT(Dot(left.Position() - wreck->Position(), wreck->Right()), -1.2f) << "flung off to its side";
    EXPECT_GT(Dot(right.Position() - wreck->Position(), wreck->Right()), 1.2f);

    // With the second already played this runs past the wreck's lifetime. Its wheels had been
    // detached, so they must be parented and placed again before the wreck is reused.
    Play(status.ReplacementDestroyTime);
    EXPECT_FALSE(wreck->IsActive());
    EXPECT_EQ(left.Parent(), wreck);
    EXPECT_EQ(left.LocalPosition(), Vec3(-1, -0.3f, 1.3f)) << "put together for its next use";
}

TEST_F(VehicleStatusTest, AHeroAtTheWheelIsThrownOutDeadAndOnFootAgain) {
    DrivableVehicle& car = TakeCar();
    auto& interactions = *Character::PlayerInteractionsManager::Instance();
    interactions.InstantEnterVehicle(car, /*isTransformer=*/false);
    // Entering takes some frames; shooting sooner would catch the hero still on his way to the
    // seat.
    ASSERT_TRUE(Within(1, [&] { return !interactions.MovePlayerToVehicle; }));
    ASSERT_TRUE(interactions.inVehicle);

    Shoot(*car.Object().GetInChildren<VehicleStatus>(), 200);
    EXPECT_FALSE(car.Object().IsActive());
    EXPECT_TRUE(Hero().Dead);
    // He must be let go before the car is switched off, or he would vanish into the pool with it.
    EXPECT_FALSE(Hero().Object().Parent());
    EXPECT_FALSE(interactions.inVehicle);
    EXPECT_FALSE(interactions.sitInVehicle);
}

TEST_F(VehicleStatusTest, EveryCarSurvivesACrashSmokesFromItsBonnetAndBlowsUpIntoAWreck) {
    const char* const names[] = {"Hatchback", "Saloon", "Taxi", "Van", "PickupTruck", "SportsCar", "PoliceCar"};
    for (int i = 0; i < std::ssize(names); ++i) {
        // Seven lanes 12 m apart, from x = -60 for the first car to x = 12 for the last, so that
        // one crash does not disturb the next.
        const Vec3 place{-60.f + 12.f * static_cast<float>(i), 0.05f, 40};
        DrivableVehicle& car = *PoolManager::Instance()->GetFromPool<DrivableVehicle>(
            Template::Load(names[i]).Require<DrivableVehicle>(), place);
        // The wall is 0.5 m thick and centred 4 m ahead of the car's origin, so its near face is
        // at 3.75 m. Its height of 2 m, centred 1 m up, makes it stand about on the ground.
        SceneObject& wall = Build(R"({"layer": "Terrain", "BoxCollider": {"Size": [4, 2, 0.5]}})", "Wall");
        wall.SetPosition(place + Vec3(0, 1, 4));
        Frames();
        VehicleStatus& status = *car.Object().GetInChildren<VehicleStatus>();
        EXPECT_NEAR(status.Health->Max, 1000, 200) << names[i];
        ASSERT_TRUE(status.DestroyReplace && status.Explosion) << names[i];
        EXPECT_EQ(status.Explosion->ExlosionVisualType, "Explosion/Simple_Explosion/Explosion_Big") << names[i];

        // A shot through the side window, above the hull, strikes the car.
        const Vec3 window = car.Position() + Vec3(3, 1.2f, -0.3f);
        // The ray starts 3 m to the side and is 3 m long, so it ends at the car's middle plane: it
        // must meet the near side. Triggers are ignored so that only solid parts can stop it.
        const std::optional<RayHit> shot =
            Physics::Raycast(window, Vec3(-1, 0, 0), 3, {LayerMask::Of("BigDynamic"), Triggers::Ignore});
        ASSERT_TRUE(shot) << names[i];
        // The collider struck may belong to a part with a HitEntity of its own, so it is traced to
        // the whole body before it is compared.
        EXPECT_EQ(Weapons::WholeBodyOf(shot->Collider->Get<HitEntity>()), Ref<HitEntity>(status)) << names[i];

        // The engine is in front, under the bonnet, not down at the middle of the car.
        ASSERT_TRUE(status.EngineFirePoint);
        const Vec3 engine = status.EngineFirePoint->Position() - car.Position();
        // The offset is measured along the car's own forward axis, and must be more than 1 m ahead
        // of its origin.
        EXPECT_GT(Dot(engine, car.Object().Forward()), 1) << names[i];
        EXPECT_GT(engine.y, 0.7f) << names[i];

        car.MainRigidbody()->SetVelocity(Forward * 10.f);
        // At 10 m/s the wall is less than 0.4 s away, so a second is ample for the first damage to
        // show.
        ASSERT_TRUE(Within(1, [&] { return status.Health->Current < status.Health->Max; })) << names[i];
        Play(0.5);
        EXPECT_FALSE(status.Dead) << names[i];
        // None needs a share of at least 0.8 after rounding, so a car of 1000 health may lose up
        // to 250 in this crash.
        EXPECT_EQ(status.currentDamageGrade, "None") << names[i] << " at " << status.Health->Current;
        wall.Destroy();
    }
}

TEST_F(VehicleStatusTest, TheCameraSeesThroughTheBodyOfTheCarHeDrivesAndOfNoOther) {
    DrivableVehicle& car = *PoolManager::Instance()->GetFromPool<DrivableVehicle>(
        Template::Load("Hatchback").Require<DrivableVehicle>(), Parking);
    Frames();
    const auto seenThrough = [&] {
        int count = 0;
        // Each part adds 1 if it carries the component, so 2 means both parts are seen through and
        // 0 neither.
        for (const char* part : {"Hull", "Cabin"}) count += bool(car.Object().FindChild(part)->Get<IgnoreCollision>());
        return count;
    };
    car.Drive(Hero());
    EXPECT_EQ(seenThrough(), 2) << "the hull and the cabin";
    car.GetOut();
    // Getting out is checked a frame later, while getting in must show at once.
    Frames();
    EXPECT_EQ(seenThrough(), 0);

    car.Drive(Hero());
    // The car is sent home with the hero still driving it and no GetOut, so the return itself has
    // to clear the parts.
    PoolManager::Instance()->ReturnToPool(Ref<SceneObject>(car.Object()));
    Frames();
    EXPECT_EQ(seenThrough(), 0) << "nor when it comes out of its pool again";
}

TEST_F(VehicleStatusTest, ABlastHurtsACarAndThrowsItUpAndOver) {
    DrivableVehicle& car = TakeCar();
    // Parking is 0.8 m up, so the car first drops and settles; otherwise its fall would spoil the
    // comparison of heights.
    Play(1);
    const Vec3 before = car.Position();
    // The blast sits 3 m to the car's left and half a metre lower, so its push points right and
    // up.
    const auto blast = PoolManager::Instance()->GetFromPool<Effects::Explosion>(
        Template::Load("Explosion").Require<Effects::Explosion>(), before + Vec3(-3, -0.5f, 0));
    blast->Init(nullptr, 30, 10, 4000);
    EXPECT_LT(car.Object().GetInChildren<VehicleStatus>()->Health->Current, 100);
    Frames(10);
    EXPECT_GT(car.Position().y, before.y + 0.2f) << "lifted";
    EXPECT_GT(car.Position().x, before.x) << "away from the blast";
    // A negative turn about the forward axis carries the roof towards positive x, which is the
    // side away from the blast.
    EXPECT_LT(Dot(car.MainRigidbody()->AngularVelocity(), Forward), -1) << "rolled over, away from it";
}

TEST_F(VehicleStatusTest, ACarThatHitsSomeoneMakesItsDriverAnswerForIt) {
    DrivableVehicle& car = TakeCar();
    Enemy::DriverStatus& driver = Seat(car);
    // The walker stands 6 m ahead of the hero and 6 m to the side, so the two are struck in
    // separate lanes.
    const Vec3 ahead = Hero().Position() + Vec3(0, 0, 6);
    // Both are struck by the body of the car, whose own object is not the one that holds its health.
    Enemy::BaseNPC& walker = *PoolManager::Instance()->GetFromPool<Enemy::BaseNPC>(
        Template::Load("NPC").Require<Enemy::BaseNPC>(), ahead + Vec3(6, 0, 0), FromEuler(0, 180, 0));
    Frames();
    HitEntity& npc = walker.Require<Enemy::HumanoidStatusNPC>();
    // The cast gives both entries one pointer type, which the braced list needs.
    for (HitEntity* victim : {static_cast<HitEntity*>(&Hero()), &npc}) {
        // The car starts 6 m behind its victim and covers that at 15 m/s in about 0.4 s, within
        // the second allowed below.
        car.Object().SetPosition(victim->Position() + Vec3(0, 0.8f, -6));
        car.Object().SetRotation(Quat{});
        // The first crash leaves the car turned and spinning, so its rotation and spin are cleared
        // before the second run.
        car.MainRigidbody()->SetAngularVelocity(Zero);
        car.MainRigidbody()->SetVelocity(Forward * 15.f);
        // An owner on the last hit is the sign that the blow has landed; the blame must fall on
        // the driver, not on the car.
        ASSERT_TRUE(Within(1, [&] { return bool(victim->LastHitOwner); })) << victim->Object().Name();
        EXPECT_EQ(victim->LastHitOwner, Ref<HitEntity>(driver)) << victim->Object().Name();
        EXPECT_EQ(victim->LastDamageType, DamageType::Collision);
    }
    // Struck by the cabin of a car of the city's, which passes its blows on to the body.
    DrivableVehicle& hatchback = *PoolManager::Instance()->GetFromPool<DrivableVehicle>(
        Template::Load("Hatchback").Require<DrivableVehicle>(), Parking + Vec3(10, 0, 0));
    Frames();
    // The same driver is lent to this car by hand, since only the lookup from a part to the driver
    // is tested here.
    hatchback.CurrentDriver = driver;
    EXPECT_EQ(VehicleStatus::DriverOf(*hatchback.Object().FindChild("Cabin")), Ref<HitEntity>(driver));
}

TEST_F(VehicleStatusTest, ClearingAnAreaSendsItsCarsHomeAndAWreckIsNoKillInAChain) {
    DrivableVehicle& car = TakeCar();
    Shoot(*car.Object().GetInChildren<VehicleStatus>(), 200, Ref<HitEntity>(Hero()));
    // The hero destroyed the car himself, yet the combo stays at 0.
    EXPECT_EQ(ComboManager::Instance()->OverallComboInfo().ComboMultiplier, 0);

    DrivableVehicle& next = TakeCar();
    // The radius of 5 m is centred on the spot where the car was just placed.
    EntityManager::Instance()->ReturnToPoolAllEnemiesAroundPoint(Parking, 5);
    EXPECT_FALSE(next.Object().IsActive());
}

TEST_F(VehicleStatusTest, ACarsBodyShowsEachGradeOfHarmAndIsWholeAgainWhenRepaired) {
    DrivableVehicle& car = *PoolManager::Instance()->GetFromPool<DrivableVehicle>(
        Template::Load("Saloon").Require<DrivableVehicle>(), Parking);
    Frames();
    VehicleStatus& status = *car.Object().GetInChildren<VehicleStatus>();
    const MeshRenderer &body = car.Object().FindChild("Body")->Require<MeshRenderer>(),
                       &door = car.Object().FindChild("Doors/DoorLeft")->Require<MeshRenderer>();
    // Kept before any harm is done, to compare with the mesh after the repair.
    const Asset<Mesh> whole = body.SharedMesh();
    // Health left, and the meshes of the body and of the left door.
    const std::tuple<float, std::string_view, std::string_view> cases[] = {
        {900, "Body", "DoorLeft"},
        {650, "BodyDamageLow", "DoorLeftDamageLow"},
        {400, "BodyDamageMedium", "DoorLeftDamageMedium"},
        {150, "BodyDamageCritical", "DoorLeftDamageCritical"},
    };
    // At a maximum of 1000 the shares are 0.9, 0.6, 0.4 and 0.2: 650 is 6.5 tenths and goes to the
    // even 6, and 150 is 1.5 tenths and goes to the even 2.
    for (const auto& [health, bodyMesh, doorMesh] : cases) {
        status.Health->Current = health;
        status.UpdateSmokeState();
        EXPECT_EQ(body.SharedMesh().Name(), fmt::format("Saloon#{}", bodyMesh)) << health;
        EXPECT_EQ(door.SharedMesh().Name(), fmt::format("Saloon#{}", doorMesh)) << health;
    }
    status.Repair(status.Health->Max);
    EXPECT_EQ(body.SharedMesh(), whole);
}

// The details that stand in for the doors and light the brakes while he drives show the harm as the body does:
// taken on a damaged car, and as the car is hurt further while they are on it.
TEST_F(VehicleStatusTest, TheDetailsOfADrivenCarShowItsHarm) {
    DrivableVehicle& car = *PoolManager::Instance()->GetFromPool<DrivableVehicle>(
        Template::Load("Saloon").Require<DrivableVehicle>(), Parking);
    Frames();
    VehicleStatus& status = *car.Object().GetInChildren<VehicleStatus>();
    // The harm is done before the hero gets in, so the details must pick up the present grade when
    // they are added and not wait for the next change.
    status.Health->Current = 400;
    status.UpdateSmokeState();
    car.Drive(Hero());
    Frames();
    const Ref<Vehicle::CarSpecific> details = car.Object().GetInChildren<Vehicle::CarSpecific>();
    ASSERT_TRUE(details);
    // The part is looked up under the details, not under the car, which has a left door of its own
    // elsewhere.
    const auto meshOf = [&](const char* part) {
        return details->Object().FindChild(part)->Require<MeshRenderer>().SharedMesh().Name();
    };
    EXPECT_EQ(meshOf("BrakeLights"), "Saloon#BrakeLightsDamageMedium");
    EXPECT_EQ(meshOf("DoorLeft"), "Saloon#DoorLeftDamageMedium");
    // Now the details are already on the car, so the change of grade has to reach them too.
    status.Health->Current = 150;
    status.UpdateSmokeState();
    EXPECT_EQ(meshOf("BrakeLights"), "Saloon#BrakeLightsDamageCritical");
    status.Repair(status.Health->Max);
    EXPECT_EQ(meshOf("BrakeLights"), "Saloon#BrakeLights");
    car.GetOut();
}

}  // namespace
}  // namespace Game
