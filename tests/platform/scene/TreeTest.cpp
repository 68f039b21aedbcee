/*
 * Checks the object tree: searches through it, poses under changing parents, and how movement in
 * steps is shown in frames. An object has two poses that matter here: the stepped one, which
 * physics steps advance, and the one shown, which runs smoothly between steps. Hooks planted on a
 * Spy move the object from both sides, and the tests compare the shown pose with SteppedPose().
 */
#include "Spy.h"

namespace Platform {
namespace {

using Tree = SpyTest;

// Not a component itself. Searches can ask for it and find the components that implement it.
struct Breakable {
    virtual ~Breakable() = default;
};

class Vase final : public Component, public Breakable {
public:
    int Moves = 0;

private:
    void OnMoved() override { ++Moves; }
};

TEST_F(Tree, FindsByInterfaceAndByPath) {
    Types::Register<Vase>();
    WriteContent(
        {{"Shelf.template.json", R"({"/top": {"active": false, "Vase": {}, "/lid": {}}, "/top#2": {"Vase": {}}})"}});
    SceneObject& shelf = Spawn("Shelf");
    SceneObject &hidden = shelf.Child(0), &shown = shelf.Child(1);

    // The path takes the first child of that name, and an inactive one counts. The searches by
    // type below pass over inactive objects unless told otherwise.
    EXPECT_EQ(shelf.FindChild("top"), &hidden);
    EXPECT_EQ(shelf.GetInChildren<Breakable>(), shown.Get<Vase>());
    EXPECT_EQ(shelf.GetAllInChildren<Breakable>(Inactive::Include).size(), 2u);
    // Looking upwards from the lid, the inactive parent is found without asking for it.
    EXPECT_EQ(shelf.FindChild("top/lid")->GetInParents<Breakable>(), hidden.Get<Vase>());
    EXPECT_EQ(FindInScene<Breakable>(), shown.Get<Vase>());
    EXPECT_EQ(FindInScene<Breakable>(Inactive::Include), hidden.Get<Vase>()) << "never the template's";
    EXPECT_THAT([&] { shelf.Require<Vase>(); }, Raises("Shelf(Clone) has no Vase"));
}

TEST_F(Tree, ReparentingKeepsTheWorldOrTheLocalPose) {
    SceneObject& car = Build(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    SceneObject& hat = Build(R"({"position": [10, 2, 4], "/feather": {"position": [0, 1, 0]}})");
    Vase& watcher = hat.Child(0).Add<Vase>();

    hat.SetParent(car);
    // The hat is (0, 2, 4) away from the car. Turned back by 90 degrees and halved for the scale
    // of 2, that is (-2, 1, 0).
    EXPECT_THAT(hat.LocalPosition(), IsNear(Vec3(-2, 1, 0), 1e-5));
    EXPECT_THAT(watcher.Position(), IsNear(Vec3(10, 3, 4), 1e-5));
    // Setting the parent may have counted as a move. From here, one is expected for each time the
    // car is moved.
    watcher.Moves = 0;
    car.SetPosition(Up);
    car.SetPosition(Zero);
    EXPECT_EQ(watcher.Moves, 2);
    EXPECT_THAT(watcher.Position(), IsNear(Vec3(0, 3, 4), 1e-5));

    hat.SetParent(nullptr, Keep::LocalPose);
    // The local pose becomes the world pose: the hat is at (-2, 1, 0) with a scale of 0.5, which
    // puts the feather half a unit higher.
    EXPECT_THAT(watcher.Position(), IsNear(Vec3(-2, 1.5f, 0), 1e-5));
    EXPECT_THAT([&] { hat.SetParent(hat.Child(0)); }, Raises("under itself"));
}

TEST_F(Tree, StepsAreShownEvenlyAndReadBackExactly) {
    constexpr float Speed = 30;
    Spy& car = AddSpy("car");
    car.On["Step"] = [&] {
        // Now already includes the current step, while the car has moved in the earlier ones
        // alone. In the second step z is (0.04 - 0.02) * 30 = 0.6.
        EXPECT_NEAR(car.Position().z, (Time::Now() - Time::StepLength) * Speed, 1e-3);
        car.Object().SetPosition(car.Position() + Forward * Speed * Time::StepLength);
    };
    // Changing one coordinate in every frame must not hold back the others.
    car.On["Frame"] = [&] { car.Object().SetPosition(WithY(car.Position(), Time::Now())); };
    Frames(3);
    for (int frame = 0; frame < 60; ++frame) {
        const float before = car.Position().z;
        Frames();
        // Half a unit in each frame, although the steps move the car by 0.6 and some frames have
        // none.
        ASSERT_NEAR(car.Position().z - before, Speed / 60, 1e-3);
        ASSERT_NEAR(car.Object().SteppedPose().Position.z, Time::StepCount() * Time::StepLength * Speed, 1e-3);
        ASSERT_EQ(car.Position().y, Time::Now());
    }

    // What a frame puts somewhere, the next step finds exactly there; and a jump inside a step is not smeared.
    car.On.Clear();
    car.Object().SetPosition({1, 2, 3});
    car.On["Step"] = [&] {
        EXPECT_EQ(car.Position(), Vec3(1, 2, 3));
        // A position set outright shows at once, whereas the movement above was spread over the
        // frames.
        car.Object().SetPosition({100, 0, 0});
    };
    Frames(1, 0.02);
    EXPECT_EQ(car.Position(), Vec3(100, 0, 0));
}

TEST_F(Tree, WritingBackWhatIsShownDoesNotHoldBackATurn) {
    Spy& top = AddSpy("top");
    top.On["Step"] = [&] { top.Object().Rotate({0, 1, 0}); };
    // The same for rotation: the shown angle lags behind the stepped one, and writing it back must
    // change nothing. After 2 s the turn is one degree for each step, about 100.
    top.On["Frame"] = [&] { top.Object().SetEuler(top.Object().Euler()); };
    Play(2);
    EXPECT_NEAR(ToEuler(top.Object().SteppedPose().Rotation).y, Time::StepCount(), 0.01f);
}

TEST_F(Tree, WhatAFrameAddsToAPoseComesOnTopOfWhatTheStepsDo) {
    Spy& top = AddSpy("top");
    const auto nudge = [&] {
        top.Object().Translate(Forward * 0.1f);
        top.Object().Rotate({0, 1, 0});
    };
    // One change made from both sides. A second has 50 steps and 60 frames, so 110 nudges must
    // arrive in the stepped pose: 11 units and 110 degrees.
    top.On = {{"Step", nudge}, {"Frame", nudge}};
    Play(1);
    const Pose stepped = top.Object().SteppedPose();
    // The sum is straight along z although the object turns, so Translate goes by fixed axes and
    // not by the object's own.
    EXPECT_NEAR(stepped.Position.z, (50 + 60) * 0.1f, 1e-3);
    EXPECT_NEAR(ToEuler(stepped.Rotation).y, 50 + 60, 1e-2);
}

}  // namespace
}  // namespace Platform
