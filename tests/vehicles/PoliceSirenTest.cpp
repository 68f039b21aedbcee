/*
 * Watches a police car's lights and siren through three states: officer seated, officer gone, and
 * never seated. TakeCar brings the car from the pool and may seat a DummyDriver as its child; the
 * siren runs while he is there and stops once his exit is over.
 */
#include "foundation/pool/PoolManager.h"
#include "npc/PeopleTest.h"
#include "platform/audio/AudioSource.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/driver/DummyDriver.h"
#include "vehicles/police/PoliceSiren.h"

namespace Game::Vehicle {
namespace {

/// Police cars as the traffic brings them: from the pool, with an officer seated a moment later or none at all.
class PoliceSirenTest : public Enemy::PeopleTest {
protected:
    SceneObject& TakeCar(bool withDriver) {
        SceneObject& car = *PoolManager::Instance()->GetFromPool(Ref(&Template::Load("TestPoliceCar")), {0, 0, 10});
        if (withDriver) {
            const Ref<DummyDriver> driver =
                PoolManager::Instance()->GetFromPool<DummyDriver>(Ref(&Template::Load("TestDriver")), car.Position());
            driver->Object().SetParent(car);
            driver->InitDriver(car.Require<DrivableVehicle>());
        }
        return car;
    }
    static bool Lit(SceneObject& car) {
        // Either lamp will do, since they take turns and one alone is lit at a time.
        return car.FindChild("Bar/Blue")->IsActiveSelf() || car.FindChild("Bar/Red")->IsActiveSelf();
    }
    static bool Wails(SceneObject& car) { return car.FindChild("Bar")->Require<AudioSource>().IsPlaying(); }
};

TEST_F(PoliceSirenTest, ItBlinksAndWailsWhileItsOfficerSitsInItAndGoesDarkWhenHeGetsOut) {
    SceneObject& car = TakeCar(true);
    Play(0.3);
    ASSERT_TRUE(Lit(car));
    EXPECT_TRUE(Wails(car));
    const bool red = car.FindChild("Bar/Red")->IsActiveSelf();
    Play(0.5);
    EXPECT_NE(car.FindChild("Bar/Red")->IsActiveSelf(), red) << "the lights take turns";
    // If red was lit at first, red must now be off and blue on; if blue was, the reverse.
    EXPECT_NE(car.FindChild("Bar/Blue")->IsActiveSelf(), !red);

    car.GetInChildren<DummyDriver>()->InitOutOfVehicle(false, &Hero(), false);
    Play(3);
    EXPECT_FALSE(Lit(car));
    EXPECT_FALSE(Wails(car));

    // Returned first, so that the pool can hand out a car whose siren has already run; no state of
    // it may carry over.
    PoolManager::Instance()->ReturnToPool(car);
    SceneObject& empty = TakeCar(false);
    Play(1);
    EXPECT_FALSE(Lit(empty)) << "a police car nobody drives stays dark";
    EXPECT_FALSE(Wails(empty));
}

}  // namespace
}  // namespace Game::Vehicle
