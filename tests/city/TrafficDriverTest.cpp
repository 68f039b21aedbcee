#include "city/traffic/TrafficDriver.h"

#include "city/traffic/TrafficManager.h"
#include "city/traffic/roads/RoadMapPreprocessor.h"
#include "city/traffic/roads/RoadPoint.h"
#include "foundation/pool/PoolManager.h"
#include "npc/factions/FactionsManager.h"
#include "platform/physics/RigidBody.h"
#include "support/CityStageTest.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/autopilot/Autopilot.h"

namespace Game::Traffic {
namespace {

using Vehicle::DrivableVehicle;

/// A lane map written as its author would: points, and links between them by index.
struct Plan {
    std::vector<Vec3> Points;
    std::vector<std::pair<int, int>> Links;
    bool OneWay = false;  ///< left uncured, so that each link runs one way only
};

/// Flat ground with a small lane map on it, and the city's cars, their driving and their drivers to fill it. The camera
/// looks north from the middle of the 100 m sector at the centre; the lanes lie beyond the 100 m round it in which
/// nothing spawns.
class TrafficDriverTest : public CityStageTest {
protected:
    /// `more` adds fields to the manager's.
    void Stage(const Plan& plan, int cars, std::string_view vehicles = R"(["template:Hatchback"])",
               std::string_view more = "") {
        std::vector<Node> nodes(plan.Points.size());
        for (size_t i = 0; i < nodes.size(); ++i) nodes[i].Position = plan.Points[i], nodes[i].LineCount = 1;
        for (const auto& [from, to] : plan.Links) nodes[from].NodeLinks.push_back({&nodes[to], 0.5f});
        std::vector<Node*> list;
        for (Node& node : nodes) list.push_back(&node);
        if (!plan.OneWay) RoadMapPreprocessor::CureNodes(list);
        const std::string lanes = RoadMapPreprocessor().PrebuildRoadPoints(&list);
        // A car that lacks the body that the driver pushes.
        WriteContent(
            {{"Lanes.txt", lanes}, {"Bodiless.template.json", R"({"extends": "Hatchback", "RigidBody": null})"}});
        BuildStage({50, 2, 50}, R"({"SectorManager": {"SectorSize": 100, "SectorLineCount": 10}})");
        Build(R"({"layer": "Terrain", "BoxCollider": {"Center": [50, -0.5, 50], "Size": [700, 1, 700]}})", "Ground");
        traffic = Build(fmt::format(R"({{"TrafficManager": {{
            "SerializedMapForVehicle": "Lanes", "SerializedMapForPedestrian": "Lanes",
            "CollisionDetectionLayes": ["Character", "SmallDynamic", "BigDynamic"],
            "TrafficDriverPrefab": "template:TrafficDriver", "VehiclesPrefab": {}, "VehicleDriversWeight": "Drivers"{}}},
            "/Drivers": {{"VehicleDriversWeight": {{"DefaultDriver": "template:CityDriver"}}}}}})",
                                    vehicles, more),
                        "Traffic")
                      .Get<TrafficManager>();
        // The quality settings hand over their number when the manager starts; the test's is its own.
        traffic->MaxCountVehicles = cars;
        traffic->MaxCountPedestrians = 0;
    }

    std::vector<Ref<TrafficDriver>> Drivers() const {
        std::vector<Ref<TrafficDriver>> driving;
        for (const Ref<TrafficDriver>& driver : FindAllInScene<TrafficDriver>())
            if (driver->IsControlled && driver->RootBody) driving.push_back(driver);
        return driving;
    }

    /// m from the body to the line of the lane it drives.
    float OffLane(const TrafficDriver& driver) const {
        const Vec3 lane = Flat(driver.target - driver.startLine);
        const Vec3 from = Flat(driver.RootBody->Position() - driver.startLine);
        return Length(Cross(from, Normalized(lane)));
    }

    /// Runs `seconds` and says which cars covered less than `metres` in a stretch of `window` seconds, lay on their
    /// side or under the ground, or waited for what stood before them for a whole stretch, as two cars that wait for
    /// each other would.
    std::vector<std::string> Stuck(float seconds, float window, float metres) {
        constexpr float Sample = 0.5f;  // s
        std::vector<std::string> stuck;
        std::unordered_map<const TrafficDriver*, Vec3> from;
        std::unordered_map<const TrafficDriver*, float> waited;
        for (float run = 0; run < seconds; run += window) {
            for (const Ref<TrafficDriver>& driver : Drivers()) from[driver.Get()] = driver->RootBody->Position();
            for (float part = 0; part < window; part += Sample) {
                Play(Sample);
                for (const Ref<TrafficDriver>& driver : Drivers()) {
                    float& waiting = waited[driver.Get()];
                    waiting = driver->roadBlocked ? waiting + Sample : 0;
                    if (std::abs(waiting - window) < Sample / 2)
                        stuck.push_back(
                            fmt::format("at {:.1f} s: car waits at {}", run + part, driver->RootBody->Position()));
                }
            }
            for (const Ref<TrafficDriver>& driver : Drivers()) {
                const auto start = from.find(driver.Get());
                if (start == from.end()) continue;
                const Vec3 at = driver->RootBody->Position();
                if (Distance(at, start->second) < metres || at.y < -1 || driver->RootBody->Object().Up().y < 0.7f)
                    stuck.push_back(fmt::format("at {:.1f} s: car at {}", run + window, at));
            }
        }
        return stuck;
    }

    Ref<TrafficManager> traffic;
};

/// A square of 260 m sides round the camera's sector.
const Plan Square{{{-80, 0, -80}, {180, 0, -80}, {180, 0, 180}, {-80, 0, 180}}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}};

TEST_F(TrafficDriverTest, CarsComeUpToTheLimitKeepTheirLanesAndAReturnMakesRoom) {
    Stage(Square, 3);
    Play(20);
    std::vector<Ref<TrafficDriver>> drivers = Drivers();
    ASSERT_EQ(drivers.size(), 3u);
    EXPECT_EQ(traffic->VehicleCount(), 3);
    for (const Ref<TrafficDriver>& driver : drivers) {
        EXPECT_GT(Distance(driver->RootBody->Position(), Vec3(50, 0, 50)), 100) << "none comes near the camera";
        EXPECT_LT(OffLane(*driver), 1.5f) << fmt::format("{}", driver->RootBody->Position());
        EXPECT_GT(driver->speed, 1) << "each drives";
        EXPECT_TRUE(driver->Object().Parent() == &driver->RootBody->Object());
    }

    // Given back by any road, a car frees its place, and its driver lets go.
    const Ref<DrivableVehicle> car = drivers[0]->drivableVehicle;
    PoolManager::Instance()->ReturnToPool(car);
    EXPECT_EQ(traffic->VehicleCount(), 2);
    EXPECT_FALSE(drivers[0]->IsControlled);
    EXPECT_EQ(std::ranges::count(traffic->SpawnedVehicles(), car), 0);
    Play(2);
    EXPECT_EQ(traffic->VehicleCount(), 3);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(TrafficDriverTest, ARoadBlockedForExactlyItsTimeoutIsFreeAgain) {
    Stage(Square, 1);
    Play(10);
    const std::vector<Ref<TrafficDriver>> drivers = Drivers();
    ASSERT_EQ(drivers.size(), 1u);
    TrafficDriver& driver = *drivers[0];
    // As a sensor's last touch leaves it, when the frames sum to its timeout to the last bit.
    driver.roadBlocked = true;
    driver.stayTimeout = 0;
    Frames(1);
    EXPECT_FALSE(driver.roadBlocked);
    Play(3);
    EXPECT_GT(driver.speed, 1);
}

TEST_F(TrafficDriverTest, WhatStandsInTheLaneHoldsTheCarUntilItGoes) {
    struct Case {
        std::string_view Name;
        std::string_view Blocker;  ///< on the ground in the lane, 60 m along it
    };
    const Case cases[] = {
        {"a red light's stop box",
         R"("layer": "TrafficPseudoObstacles",
            "BoxCollider": {"Center": [0, 1, 0], "Size": [3, 2, 0.5], "IsTrigger": true})"},
        // Shaped and weighed as the hero's body is.
        {"someone in the road",
         R"("layer": "Character", "RigidBody": {"Mass": 75, "FrozenRotation": "XYZ"},
            "CapsuleCollider": {"Center": [0, 0.9, 0], "Radius": 0.3, "Height": 1.8})"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // A straight road along the north of the camera's sector, driven from west to east.
        Stage({{{-80, 0, 180}, {180, 0, 180}}, {{0, 1}}}, 0);
        RoadPoint* west = nullptr;
        for (RoadPoint* point : traffic->RoadPoints())
            if (point->Point.x < -79) west = point;
        ASSERT_TRUE(west);
        Vec3 start, end;
        traffic->CalcTargetPoint(west, west->RoadLinks[0]->Link, 1, start, end);
        SceneObject& blocker =
            Build(fmt::format(R"({{"position": [-20, 0, {}], {}}})", start.z, test.Blocker), "Blocker");
        ASSERT_TRUE(traffic->SpawnVehicleAtPoint(west));
        const Ref<TrafficDriver> driver = Drivers().at(0);
        Play(15);
        EXPECT_LT(driver->RootBody->Position().x, -22) << "it stopped short";
        EXPECT_LT(std::abs(driver->speed), 1);
        EXPECT_TRUE(driver->roadBlocked);

        blocker.SetActive(false);
        Play(8);
        EXPECT_GT(driver->RootBody->Position().x, -15) << "and went on once the way was clear";
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

TEST_F(TrafficDriverTest, ACarKeepsToASpeedLimitWithin30mOfItsPoint) {
    // A straight road along the north of the camera's sector, driven from west to east, with a limit at x = 50.
    Stage({{{-80, 0, 180}, {50, 0, 180}, {180, 0, 180}}, {{0, 1}, {1, 2}}}, 0);
    RoadPoint* west = nullptr;
    for (RoadPoint* point : traffic->RoadPoints()) {
        if (point->Point.x < -79) west = point;
        if (std::abs(point->Point.x - 50) < 0.1f) point->SpeedLimit = 30;
    }
    ASSERT_TRUE(west && traffic->SpawnVehicleAtPoint(west));
    TrafficDriver& driver = *Drivers().at(0);
    driver.cruiseVel = 70;
    const auto kmhAt = [&](float x) {
        while (driver.RootBody->Position().x < x) Frames();
        return driver.speed * Vehicle::DrivableVehicle::KmhPerMps;
    };
    EXPECT_GT(kmhAt(50 - 32), 45) << "at its own speed beyond the limit's reach";
    EXPECT_LT(kmhAt(50 - 10), 33) << "slowed within it";
    EXPECT_GT(kmhAt(50 + 35), 45) << "and on again past the point";
}

TEST_F(TrafficDriverTest, NoCarIsStuckForGoodOnAnAwkwardLaneMap) {
    struct Case {
        std::string_view Name;
        Plan Lanes;
        bool Damaged = false;  ///< the reader cuts the links that have no way back, and says so
    };
    const Case cases[] = {
        // Both ends of the road are dead ends: a car turns round there.
        {"dead end", {{{-80, 0, 180}, {180, 0, 180}}, {{0, 1}}}},
        {"one-way loop", {Square.Points, Square.Links, /*OneWay=*/true}, /*Damaged=*/true},
        // Four arms meet at a junction that has no lights, and a ring joins their ends.
        {"junction without lights",
         {{{50, 0, 180}, {180, 0, 50}, {50, 0, -80}, {-80, 0, 50}, {50, 0, 50}},
          {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {1, 4}, {2, 4}, {3, 4}}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Stage(test.Lanes, 4);
        Play(10);
        EXPECT_FALSE(Drivers().empty());
        EXPECT_THAT(Stuck(60, 10, 3), testing::IsEmpty());
        EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr(test.Damaged ? "is damaged" : "no error")));
    }
}

// A star for each two points of ill will from two on, and a police car for each star, within the cars of the settings;
// they come first, and go home when the traffic calms down.
TEST_F(TrafficDriverTest, PoliceCarsComeForTheStarsFirstAndGoHomeWhenTrafficCalmsDown) {
    const std::pair<float, int> cases[] = {{-1.9f, 0}, {-4.5f, 2}, {-6, 3}};
    for (const auto& [relation, fleet] : cases) {
        SCOPED_TRACE(fmt::format("police relation {}", relation));
        Stage(Square, 4, R"(["template:Hatchback"])",
              R"(, "CopVehiclesPrefab": ["template:PoliceCar"], "AutopilotPrefab": "template:PoliceAutopilot")");
        const Ref<FactionsManager> factions = FactionsManager::Instance();
        factions->ChangePlayerRelations(Faction::Police, relation - factions->GetPlayerRelationsValue(Faction::Police));
        for (const float end = Time::Now() + 5; traffic->VehicleCount() < fleet && Time::Now() < end;) Frames();
        EXPECT_EQ(traffic->CopVehicleCount(), fleet) << "before any civil car";
        Play(5);
        EXPECT_EQ(traffic->CopVehicleCount(), fleet) << "and no more";
        EXPECT_EQ(traffic->VehicleCount(), 4);

        traffic->CalmDownTraffic();
        EXPECT_EQ(traffic->CopVehicleCount(), 0);
        EXPECT_EQ(traffic->VehicleCount(), 4 - fleet) << "the civil cars drive on";
        EXPECT_EQ(FindAllInScene<Vehicle::Autopilot>().size(), 0u);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }

    // On lanes where civil cars never start, the police still come. Once their fleet was full, a lost car is replaced
    // only after the cool-down from that moment, 8 s here.
    Stage(Square, 4, R"(["template:Hatchback"])",
          R"(, "CopVehiclesPrefab": ["template:PoliceCar"], "AutopilotPrefab": "template:PoliceAutopilot",
             "CopsSpawnCooldown": 8)");
    for (RoadPoint* point : traffic->RoadPoints()) point->NotForStandartTraffic = true;
    const Ref<FactionsManager> factions = FactionsManager::Instance();
    factions->ChangePlayerRelations(Faction::Police, -6 - factions->GetPlayerRelationsValue(Faction::Police));
    Play(3);
    ASSERT_EQ(traffic->CopVehicleCount(), 3);
    EXPECT_EQ(traffic->VehicleCount(), 3) << "and no civil car";
    PoolManager::Instance()->ReturnToPool(traffic->SpawnedVehicles()[0]);
    EXPECT_EQ(traffic->CopVehicleCount(), 2);
    Play(4);
    EXPECT_EQ(traffic->CopVehicleCount(), 2) << "within the cool-down";
    Play(4);
    EXPECT_EQ(traffic->CopVehicleCount(), 3);
}

TEST_F(TrafficDriverTest, ACityWithoutCarsOfItsOwnOrWithABodilessOneSpawnsNone) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"[]", ""}, {R"(["template:Bodiless"])", "Traffic car 'Bodiless' has no rigid body"}};
    for (const auto& [vehicles, error] : cases) {
        SCOPED_TRACE(vehicles);
        Stage(Square, 3, vehicles);
        Play(3);
        EXPECT_TRUE(Drivers().empty());
        EXPECT_EQ(traffic->VehicleCount(), 0);
        const std::vector<std::string> errors = TakeErrors();
        if (error.empty()) {
            EXPECT_THAT(errors, testing::IsEmpty());
        } else {
            EXPECT_THAT(errors, testing::ElementsAre(std::string(error))) << "once, as the traffic starts";
        }
    }
}

}  // namespace
}  // namespace Game::Traffic
