/*
 * Checks which news of contacts and triggers reaches which object, in what order and with what
 * data. A Listener on an object writes the hooks it receives into one log, and a test runs steps,
 * takes the log and compares it with the exact list expected. Contact and trigger hooks share that
 * log and the counter of stays. Several tests also use the listener's OnEnter to switch off, move
 * or throw in the middle of the news, since the other side must still be told correctly.
 */
#include "YardTest.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what it hears as "enter Name", with repeats left out.
class Listener final : public Component {
public:
    std::vector<std::string> Heard;
    int Stays = 0;
    // Keeps the first contact only, and Take doesn't clear it, so later contacts can't overwrite
    // the data of the impact.
    Contact First;
    std::function<void()> OnEnter = [] {};

    // Hands over the log and leaves it empty, so the next check sees only what came since.
    std::vector<std::string> Take() { return std::exchange(Heard, {}); }

private:
    void OnContactEnter(const Contact& contact) override {
        if (!First.Other) First = contact;
        OnTriggerEnter(*contact.Other);
    }
    void OnContactStay(const Contact&) override { ++Stays; }
    void OnContactExit(const Contact& contact) override { OnTriggerExit(*contact.Other); }

    void OnTriggerEnter(Collider& other) override {
        Heard.push_back("enter " + other.Object().Name());
        // Called after the entry is written, so the log has it even if the callback throws or
        // switches this object off.
        OnEnter();
    }
    void OnTriggerStay(Collider&) override { ++Stays; }
    void OnTriggerExit(Collider& other) override { Heard.push_back("exit " + other.Object().Name()); }
};

class ContactTest : public YardTest {
protected:
    Listener& Zone(Vec3 position, std::string name = "Zone") {
        return BuildAt(position, R"({"BoxCollider": {"Size": [4, 4, 4], "IsTrigger": true}})", name).Add<Listener>();
    }
    Listener& Shot(Vec3 position, Vec3 velocity) {
        // The collider sits on a child and the listener on the body's object. Others therefore
        // hear the name "Ball", while the body's object hears what its child hits.
        SceneObject& shot = BuildAt(position, R"({"RigidBody": {"Mass": 2, "UsesGravity": false},
                                                  "/Ball": {"SphereCollider": {}}})");
        shot.Require<RigidBody>().SetVelocity(velocity);
        return shot.Add<Listener>();
    }
};

TEST_F(ContactTest, BothSidesHearTheSpeedFromBeforeTheImpact) {
    for (const float speed : {3.f, 17.f, 60.f}) {
        Listener& wall = BuildAt({speed, 20, 2}, R"({"BoxCollider": {}})", "Wall").Add<Listener>();
        Listener& shot = Shot({speed, 20, 0}, {0, 0, speed});
        // A disabled component still hears of contacts.
        shot.SetEnabled(false);
        Steps(30);
        EXPECT_THAT(shot.Take(), ElementsAre("enter Wall"));
        EXPECT_THAT(wall.Take(), ElementsAre("enter Ball"));
        // Each side gets the other's velocity as seen from itself, taken before the impact: the
        // shot sees the wall come at it backward. The normal likewise points toward the one that
        // hears it.
        EXPECT_THAT(shot.First.RelativeVelocity, IsNear(Back * speed, 1e-3f));
        EXPECT_THAT(wall.First.RelativeVelocity, IsNear(Forward * speed, 1e-3f));
        EXPECT_THAT(shot.First.Normal, IsNear(Back, 1e-3f));
        EXPECT_THAT(wall.First.Normal, IsNear(Forward, 1e-3f));
        EXPECT_THAT(shot.First.Point, IsNear(Vec3(speed, 20, 1.5f), 0.01f));
        // The shot is stopped without a bounce, so the impulse is its whole momentum: at 17 m/s
        // and 2 kg, -34. The wall gets the same with the opposite sign.
        EXPECT_NEAR(shot.First.Impulse.z, -speed * shot.Require<RigidBody>().Mass(), 0.01f * speed);
        EXPECT_EQ(wall.First.Impulse, -shot.First.Impulse);
        // The collider is the child, but OtherObject gives the object that has the body.
        EXPECT_EQ(&wall.First.OtherObject(), &shot.Object());
    }
}

TEST_F(ContactTest, LastsThroughSleepAndEndsOnParting) {
    RigidBody& crate = Crate({0, 1, 0});
    Listener& listener = crate.Object().Add<Listener>();
    Steps(100);
    ASSERT_TRUE(crate.IsAsleep());
    crate.SetVelocity({3, 0, 0});
    Steps(10);
    // One entry for the whole time: neither falling asleep nor being woken by the new velocity
    // ends the contact and begins it again.
    EXPECT_THAT(listener.Take(), ElementsAre("enter Ground"));
    EXPECT_GT(listener.Stays, 30);
    crate.SetVelocity({0, 5, 0});
    Steps(5);
    EXPECT_THAT(listener.Take(), ElementsAre("exit Ground"));
}

TEST_F(ContactTest, WhatPutsItselfAwayHearsNoMoreButHasStillHit) {
    // The two boxes meet at X = 0, right in the shot's path, so it hits both in the same step.
    Listener& left = BuildAt({-0.5f, 20, 2}, R"({"BoxCollider": {}})").Add<Listener>();
    Listener& right = BuildAt({0.5f, 20, 2}, R"({"BoxCollider": {}})").Add<Listener>();
    Listener& shot = Shot({0, 20, 0}, {0, 0, 10});
    shot.OnEnter = [&] {
        // Off, away and on again within the first news: the second contact of that step must not
        // reach the shot's new life, yet both boxes have been hit and must hear so. The thrown
        // error is recorded once and doesn't stop the rest of the news.
        shot.Object().SetActive(false);
        shot.Object().SetPosition({0, 50, 0});
        shot.Object().SetActive(true);
        throw Error("a fault in a callback");
    };
    Steps(20);
    EXPECT_EQ(shot.Heard.size(), 1u);
    EXPECT_THAT(left.Heard, ElementsAre("enter Ball"));
    EXPECT_THAT(right.Heard, ElementsAre("enter Ball"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(ContactTest, ASleeperKeepsTheSpeedOfAGentleBlowFromSomethingThatVanishes) {
    RigidBody& crate = Crate({0, 20, 0});
    crate.SetUsesGravity(false);
    Steps(40);
    ASSERT_TRUE(crate.IsAsleep());
    // The blow carries 2 * 3.3 = 6.6 of momentum, about 0.3 m/s if shared by 22 kg. The shot is
    // gone as soon as it is heard, so the crate must have been woken and given its speed by then.
    Listener& shot = Shot({0, 20, -2}, {0, 0, 3.3f});
    shot.OnEnter = [&] { shot.Object().SetActive(false); };
    Steps(100);
    EXPECT_GT(crate.Velocity().z, 0.1f);
}

TEST_F(ContactTest, ASleepingBodyGetsTriggerStayInEveryStep) {
    RigidBody& crate = Crate({0, 0.5f, 0});
    Listener &listener = crate.Object().Add<Listener>(), &zone = Zone({0, 2.5f, 0});
    Steps(50);
    ASSERT_TRUE(crate.IsAsleep());
    listener.Stays = zone.Stays = 0;
    Steps(40);
    // Exactly one for each step. The counter also takes contact stays, so the crate's rest on the
    // ground must add none while it sleeps.
    EXPECT_EQ(listener.Stays, 40);
    EXPECT_EQ(zone.Stays, 40);
}

TEST_F(ContactTest, TriggersMeetEveryKindOfColliderButNotTheirOwnBody) {
    SceneObject& still = BuildAt({0, 20, 0}, R"({"SphereCollider": {}})", "Static");
    BuildAt({1, 20, 0}, R"({"RigidBody": {"IsKinematic": true}, "SphereCollider": {}})", "Kinematic");
    BuildAt({0, 20, 0}, R"({"layer": "UI", "SphereCollider": {}})", "Ignored");
    Listener& zone = Zone({0, 20, 0}, "Trigger");
    SceneObject& car = BuildAt({0, 30, 0}, R"({"RigidBody": {"UsesGravity": false}, "BoxCollider": {},
        "/Sensor": {"CapsuleCollider": {"Height": 12, "IsTrigger": true}}})");
    // The sensor reaches from 24 to 36 and so encloses the car's own box, which it must not
    // report, but ends above the zone's top at 22.
    Listener &root = car.Add<Listener>(), &sensor = car.FindChild("Sensor")->Add<Listener>();
    Steps(2);
    EXPECT_THAT(zone.Take(), ElementsAre("enter Static", "enter Kinematic"));
    EXPECT_THAT(sensor.Take(), IsEmpty());

    // Lowered by 5 m it reaches down to 19. The 0.2 to the side brings it to the kinematic sphere,
    // which begins at X = 0.5.
    sensor.Object().SetLocalPosition({0.2f, -5, 0});
    Steps(1);
    EXPECT_THAT(sensor.Take(), ElementsAre("enter Static", "enter Kinematic", "enter Trigger"));
    EXPECT_THAT(root.Take(), IsEmpty());

    still.SetActive(false);
    sensor.Object().SetLocalPosition(Zero);
    Steps(1);
    // A collider that was switched off gives no exit, so Static is missing here and in the zone's
    // log.
    EXPECT_THAT(sensor.Take(), ElementsAre("exit Kinematic", "exit Trigger"));
    EXPECT_THAT(zone.Take(), ElementsAre("enter Sensor", "exit Sensor"));

    // Switching the zone off forgets what was inside without any news, and switching it on finds
    // it anew.
    zone.Object().SetActive(false);
    zone.Object().SetActive(true);
    Steps(1);
    EXPECT_THAT(zone.Take(), ElementsAre("enter Kinematic"));
}

TEST_F(ContactTest, ALiveColliderBecomesATriggerOrChangesItsLayer) {
    RigidBody &ghost = Crate({0, 0.5f, 0}), &hidden = Crate({5, 0.5f, 0});
    Steps(50);
    Listener& listener = ghost.Object().Add<Listener>();
    ghost.Require<Collider>().SetTrigger(true);
    hidden.Object().SetLayer(Layers::Named("MiniMap"));
    Steps(50);
    // The resting contact ends without an exit. The ground is then met as by any trigger, and left
    // as the crate falls through it.
    EXPECT_THAT(listener.Take(), ElementsAre("enter Ground", "exit Ground"));
    EXPECT_LT(Where(hidden).y, -3);
}

// The news of a pair is told to one side and then to the other: a collider that the first one's hook switches off
// hears nothing of it, whichever of the two moved.
TEST_F(ContactTest, WhatATriggersNewsSwitchesOffHearsNoneOfIt) {
    for (const bool zoneMoves : {false, true}) {
        const Vec3 at{zoneMoves ? 40.f : 20.f, 20, 0}, aside{10, 0, 0};
        Listener& zone = Zone(at);
        Listener& shot = Shot(at + aside, Zero);
        zone.OnEnter = [&] { shot.Object().FindChild("Ball")->Require<Collider>().SetEnabled(false); };
        shot.OnEnter = [&] { zone.Object().Require<Collider>().SetEnabled(false); };
        // This step makes both known while they are still 10 m apart, so that only the move below
        // brings them together.
        Steps(1);
        zoneMoves ? zone.Object().SetPosition(at + aside) : shot.Object().SetPosition(at);
        Steps(1);
        using Heard = std::vector<std::string>;
        // The one that moved is told first, and its hook switches off the other's collider before
        // the other's turn.
        EXPECT_EQ(zone.Take(), zoneMoves ? Heard{"enter Ball"} : Heard{});
        EXPECT_EQ(shot.Take(), zoneMoves ? Heard{} : Heard{"enter Zone"});
    }
}

// Triggers are filed by layer, and the other trees know which layers they hold: a collider that changes its layer
// must be found under the new one alone.
TEST_F(ContactTest, AColliderThatChangesItsLayerMeetsWhatTheNewOneMeets) {
    SceneObject& still = BuildAt({0, 20, 0}, R"({"SphereCollider": {}})", "Static");
    Listener& zone = Zone({0, 20, 0});
    const auto found = [](const char* layer) {
        // The ray ends at height 10 and never reaches the ground, so an empty name means that
        // nothing on that layer was met.
        const auto hit = Physics::Raycast({0, 30, 0}, Down, 20, LayerMask::Of(layer));
        return hit ? hit->Collider->Object().Name() : "";
    };
    Steps(1);
    EXPECT_THAT(zone.Take(), ElementsAre("enter Static"));

    zone.Object().SetLayer(Layers::Named("UI"));
    Steps(1);
    EXPECT_THAT(zone.Take(), ElementsAre("exit Static"));
    EXPECT_EQ(found("UI"), "Zone");
    // The zone's top at 22 lies above the sphere's at 20.5. If the zone were still filed under its
    // old layer, the ray would name it instead.
    EXPECT_EQ(found("Default"), "Static");

    zone.Object().SetLayer(Layers::Named("Default"));
    Steps(1);
    EXPECT_THAT(zone.Take(), ElementsAre("enter Static"));
    EXPECT_EQ(found("UI"), "");
    EXPECT_EQ(found("Default"), "Zone");

    // No other shape without a body is on this layer.
    still.SetLayer(Layers::Named("Sight"));
    Steps(1);
    EXPECT_THAT(zone.Take(), ElementsAre("exit Static"));
    EXPECT_EQ(found("Sight"), "Static");
}

}  // namespace
}  // namespace Platform
