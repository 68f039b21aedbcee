/*
 * Plays pickups in the arena scene with a real hero, from the drop to what he receives. Drops come
 * from PickUpManager, which lists them oldest first and limits how many lie about; unique pickups
 * are placed by ID and remembered in the profile. Tests put a pickup and a taker together, let
 * time pass, and then read the player's values, the feed and the manager's list. The second
 * fixture adds relaunches over a kept store.
 */
#include "foundation/feed/InGameLogManager.h"
#include "foundation/pool/PoolManager.h"
#include "foundation/profile/BaseProfile.h"
#include "items/pickups/PickUpManager.h"
#include "items/pickups/PickupKinds.h"
#include "items/pickups/UniquePickups.h"
#include "items/progress/PlayerInfoManager.h"
#include "items/shop/ShopManager.h"
#include "items/tree/ItemsManager.h"
#include "platform/scene/Search.h"
#include "platform/ui/Label.h"
#include "player/body/Player.h"
#include "player/manager/PlayerManager.h"
#include "support/GameTest.h"

namespace Game {
namespace {

using testing::Contains;
using testing::ElementsAre;

class PickupsTest : public GameTest {
protected:
    PickupsTest() { Enter(); }

    /// The proving ground with a pickup manager and a stash, as the city has them.
    void Enter() {
        // The scene must be loaded first, since the stash and the manager are put into it. Enter
        // is called again after each relaunch, which also replaces the manager held by the
        // fixture.
        LoadScene("Arena");
        Build(R"({"StashManager": {}})", "Stash");
        manager = Spawn("PickUps").Require<PickUpManager>();
        Play(1.5);
    }

    static Player& Hero() { return *PlayerManager::Instance()->Player(); }
    /// Beside him, but not at his feet.
    static Vec3 Aside(float x) { return Hero().Position() + Vec3(x, 0, 6); }

    std::vector<std::string> Feed() {
        std::vector<std::string> texts;
        for (const Ref<Label>& line : InGameLogManager::Instance()->GetAllInChildren<Label>()) {
            texts.push_back(line->Text());
        }
        return texts;
    }

    // The newest drop is last in the list. The list must not be empty.
    Ref<PickUp> LastDrop() const { return manager->DropedPickups().back(); }

    /// A unique pickup placed in the scene, as a scene places them.
    PickUp& Place(std::string_view templateName, int id, Vec3 at) {
        // Built inactive so that the position and the ID are set before the pickup wakes; it would
        // otherwise start with the ID of its template. The doubled braces are how fmt writes a
        // single one.
        SceneObject& pickUp = Build(fmt::format(R"({{"extends": "{}", "active": false}})", templateName), "Unique");
        pickUp.SetPosition(at);
        pickUp.Get<PickUp>()->ID = id;
        pickUp.SetActive(true);
        return *pickUp.Get<PickUp>();
    }

    Ref<PickUpManager> manager;
};

TEST_F(PickupsTest, TheTwentyFirstDropSendsTheOldestBackAndAPutAwayOneIsNoLongerListed) {
    // One dropped far from everyone goes back with its sector, and must not be evicted in its next life.
    manager->GenerateMoneyOnPoint({400, 0, 400});
    // Kept before time passes, because the pickup leaves the list as soon as it is put away.
    const Ref<PickUp> farAway = LastDrop();
    Play(0.1);
    EXPECT_FALSE(farAway->Object().IsActive());
    EXPECT_THAT(manager->DropedPickups(), testing::IsEmpty());

    std::vector<Ref<PickUp>> drops;
    // One more than the limit, in a row from x = -10 to x = 10 beside the hero, so that he takes
    // none of them.
    for (int i = 0; i < PickUpManager::MaxPlacedPickups + 1; ++i) {
        manager->GenerateBulletsOnPoint(Aside(static_cast<float>(i) - 10), AmmoTypes::mm9);
        drops.push_back(LastDrop());
    }
    Frames(2);
    EXPECT_FALSE(drops.front()->Object().IsActive());
    EXPECT_EQ(std::ranges::count_if(drops, [](const Ref<PickUp>& drop) { return drop->Object().IsActive(); }), 20);
    // The first drop was evicted, so the second now heads the list.
    EXPECT_EQ(manager->DropedPickups().front(), drops[1]);
    // Any pickup that is no longer listed counts as taken, even one that was evicted and not
    // collected.
    EXPECT_TRUE(manager->PickupWasTaked(*drops.front()));
}

TEST_F(PickupsTest, AHealthPackWaitsForAWoundAndGivesItsShareOfTheMaximum) {
    Hero().Health->Setup(200, 200);
    // Without this, regeneration would add to the health compared below.
    Hero().Health->RegenPerSecond = 0;
    manager->GenerateHealthPackOnPoint(Hero().Position(), PickUpManager::HealthPackType::Small);
    const Ref<PickUp> pack = LastDrop();
    Play(0.5);
    EXPECT_TRUE(pack->Object().IsActive()) << "at full health it stays";

    Hero().Health->Set(100);
    // The pack already lies at the hero's feet and was refused at full health. Switching it off
    // and on lets it meet him anew.
    pack->Object().SetActive(false);
    pack->Object().SetActive(true);
    Play(0.7);
    EXPECT_FALSE(pack->Object().IsActive());
    // The small pack gives 20 percent of the maximum of 200, so 100 becomes 140.
    EXPECT_FLOAT_EQ(Hero().Health->Current, 140);
    EXPECT_THAT(Feed(), Contains("+20HP"));
}

TEST_F(PickupsTest, MoneyAndCollectiblesCarryTheVipBonusAndShowWhatIsAdded) {
    // Equal limits make the random amount a fixed 100. Both are static and would carry over into
    // other tests, so the old values are put back at the end.
    const int min = std::exchange(PickUpManager::MinMoney, 100), max = std::exchange(PickUpManager::MaxMoney, 100);
    PlayerInfoManager::SetVipLevel(2);
    PlayerInfoManager::SetMoney(0);
    manager->GenerateMoneyOnPoint(Aside(0));
    // Someone other than the hero stands on the money, and it must stay where it is.
    Spawn("TestIntruder", {Aside(0), NoRotation});
    Play(0.3);
    ASSERT_TRUE(LastDrop()->Object().IsActive()) << "someone else walks through it";
    LastDrop()->Object().SetPosition(Hero().Position());
    Play(0.7);
    // VIP level 2 adds 20 percent, so 100 becomes 120. The feed must show the amount with the
    // bonus, as added.
    EXPECT_EQ(PlayerInfoManager::Money(), 120);
    EXPECT_THAT(Feed(), ElementsAre("120 money"));

    Place("FabergePickup", 7001, Hero().Position());
    Play(1.5);
    // The collectible pays 360 with the bonus included, and 120 + 360 is 480.
    EXPECT_EQ(PlayerInfoManager::Money(), 480);
    EXPECT_THAT(Feed(), ElementsAre("120 money", "360 money", "You have collected 1/1 of Faberge."));
    PickUpManager::MinMoney = min;
    PickUpManager::MaxMoney = max;
}

TEST_F(PickupsTest, AVehicleTakesOneOnlyWhileThePlayerDrivesIt) {
    SceneObject& car = Build(R"({"layer": "BigDynamic", "DrivableVehicle": {}, "HitEntity": {"Faction": "Civilian"},
                                 "/Box": {"BoxCollider": {"Center": [0, 0.7, 0], "Size": [2, 1.4, 4]}, "VehicleSource": {}}})",
                             "Car");
    car.SetPosition({40, 0, 40});
    manager->GenerateMoneyOnPoint(Aside(0));
    const Ref<PickUp> money = LastDrop();
    // The same car passes twice. With a civilian at the wheel the money stays, and only with the
    // player's faction is it taken.
    for (const Faction driver : {Faction::Civilian, Faction::Player}) {
        car.Require<HitEntity>().Faction = driver;
        car.SetPosition(Aside(0));
        Play(0.3);
        EXPECT_EQ(money->Object().IsActive(), driver != Faction::Player);
        // Driven off between the passes, so that the next one is a new contact and not the old one
        // continued.
        car.SetPosition({40, 0, 40});
        Play(0.1);
    }
}

TEST_F(PickupsTest, AnUnknownKindIsAnErrorThatNamesWhatWasAsked) {
    manager->Pickups.clear();
    SceneObject& empty = Build(R"({"active": false, "PickUpManager": {}})");
    empty.SetActive(true);
    const Ref<PickUpManager> bare = empty.Require<PickUpManager>();
    // Runs one drop and returns the text of the error it throws. A drop that throws nothing gives
    // an empty text, which fails the comparison.
    const auto message = [](auto drop) {
        try {
            drop();
        } catch (const Error& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_EQ(message([&] { bare->GenerateMoneyOnPoint(Zero); }), "Pickup Money not assigned!");
    EXPECT_EQ(message([&] { bare->GenerateEnergyOnPoint(Zero); }), "Energy prefab not assigned!");
    EXPECT_EQ(message([&] { bare->GenerateBulletsOnPoint(Zero, AmmoTypes::cal12); }),
              "Pickup bullets for weapon cal12 not assigned!");
    // No pack is assigned, so the message names the kind requested, Random, and not a size picked
    // from it.
    EXPECT_EQ(message([&] { bare->GenerateHealthPackOnPoint(Zero, PickUpManager::HealthPackType::Random); }),
              "Pickup for Helathpack type of Random not assigned!");
}

class UniquePickupsTest : public PickupsTest {
protected:
    // The base fixture has already entered the arena. The store is set to be kept before the
    // restart, and the arena is then entered again, so that what is taken from here on survives a
    // relaunch.
    UniquePickupsTest() {
        KeepStore();
        Restart();
        StartProfile();
        Enter();
    }

    /// Two collectibles of a kind and a weapon, away from the hero, and how many of them are still there.
    int PlaceAll() {
        for (const int id : {11, 12}) Place("ZindralPickup", id, Aside(static_cast<float>(id) - 11));
        Place("WeaponPickup", 21, Aside(3)).Get<WeaponPickup>()->GameItemWeaponId = 205;
        // A frame lets pickups that were taken earlier remove themselves before the rest are
        // counted.
        Frames();
        // Inactive ones are counted too, so a pickup that is merely hidden would still show up.
        return static_cast<int>(FindAllInScene<PickUp>(Inactive::Include).size());
    }

    void TakeEach(int id) {
        // Brings the pickup to the hero, and not the hero to it, so that he does not touch the
        // others on the way.
        for (const Ref<PickUp>& pickUp : FindAllInScene<PickUp>()) {
            if (pickUp->ID == id) pickUp->Object().SetPosition(Hero().Position());
        }
        Play(0.7);
    }

    std::pair<int, int> Zindrals() {
        const CollectionPickupCounter& counter = manager->CollectionCounter(CollectionPickupType::Zindral);
        return {counter.CollectedCount(), counter.TotalCount()};
    }
};

TEST_F(UniquePickupsTest, WhatWasTakenStaysTakenAndAResetBringsBackAllButCollectibles) {
    EXPECT_EQ(PlaceAll(), 3);
    EXPECT_EQ(Zindrals(), std::pair(0, 2));
    TakeEach(11);
    TakeEach(21);
    EXPECT_EQ(Zindrals(), std::pair(1, 2));
    const Ref<Shop::GameItem> shotgun = Shop::ItemsManager::Instance()->GetItem(205);
    EXPECT_TRUE(Shop::ShopManager::Instance()->ItemIsBoughtAlredy(*shotgun));
    EXPECT_THAT(Feed(), Contains("Hailstorm"));

    Relaunch();
    Enter();
    std::vector<std::pair<int, int>> heard;
    manager->AddCollectionCounterChangeListener(
        CollectionPickupType::Zindral, [&](int collected, int total) { heard.emplace_back(collected, total); });
    // Only collectible 12 remains; collectible 11 and the weapon were taken before the relaunch.
    EXPECT_EQ(PlaceAll(), 1);
    EXPECT_EQ(Zindrals(), std::pair(1, 2));
    // Placing 11 raises the total to 1, and as it was taken before, the collected count follows.
    // Placing 12 then raises the total to 2.
    EXPECT_THAT(heard, ElementsAre(std::pair(0, 1), std::pair(1, 1), std::pair(1, 2)));

    // Frees the weapon but not the collectible, so 12 and 21 are found after the next relaunch.
    PickUpManager::ResetUniquePickups();
    Relaunch();
    Enter();
    EXPECT_EQ(PlaceAll(), 2) << "the weapon is back, the collectible is not";
    EXPECT_TRUE(BaseProfile::IsArrayExist(PickUpManager::UniqueResetablePickupsArrayName));
}

}  // namespace
}  // namespace Game
