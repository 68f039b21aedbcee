/*
 * Tests the path from fingers and keys to the values that the game reads: on-screen sticks,
 * buttons, wheels and pedals write to named virtual axes and buttons, and Controls and
 * InputManager read them back. Tests build a panel with Show, move numbered fingers in screen
 * pixels and then check axes, buttons or places. The axes are shared by name, so a control that is
 * put away has to give its axis up before another can serve it. The expected pixels rest on a
 * screen of 1920 by 1080 with its origin at the bottom left.
 */
#include "camera/controls/ControlsPanelManager.h"
#include "camera/controls/JoyPad.h"
#include "camera/controls/Pedals.h"
#include "camera/controls/SteeringWheel.h"
#include "camera/input/GameInput.h"
#include "camera/input/InputManager.h"
#include "platform/ui/UiTest.h"
#include "support/GameTest.h"
#include "vehicles/VehicleType.h"

namespace Game::Character {
namespace {

class ControlsTest : public UiTest {
protected:
    // The constructor runs before SetUp and the test body, so the types are registered before a
    // document names them.
    ControlsTest() { RegisterTypes(); }
};

TEST_F(ControlsTest, SlotsHoldTheFilteredStickAndReadAsTheDefaultWhileDisabled) {
    InputManager& input = Build(R"({"ThirdPersonInput": {}, "InputManager": {}})").Require<InputManager>();
    VirtualAxis forward;
    forward.Register("Vertical");
    forward.Set(1);
    VirtualInput::Press("Jump");
    Frames();
    // Each rise is 0.6 of the one before: 0.4041, then 0.2424, then 0.1455. A full push therefore
    // arrives over several calls of GameUpdate, and an extra call anywhere before a check would
    // shift the numbers.
    for (const float expected : {0.4041f, 0.6465f, 0.7920f}) {
        input.GameUpdate();
        EXPECT_NEAR(input.GetInput(InputType::Move, Vec2()).y, expected, 0.0001);
    }

    // Move belongs to the disabled group and falls back to the default that the caller passes,
    // while Jump keeps its value. That default also names the type wanted, so asking for Jump as a
    // Vec2 raises an error.
    input.EnableInputGroup(InputGroup::CameraMove, false);
    input.GameUpdate();
    EXPECT_EQ(input.GetInput(InputType::Move, Vec2()), Vec2());
    EXPECT_TRUE(input.GetInput(InputType::Jump, false));
    EXPECT_THAT([&] { input.GetInput(InputType::Jump, Vec2()); }, Raises("another type"));
}

TEST_F(ControlsTest, APadKeepsItsFingerWhenAnotherLiftsAndDragsItsBaseAlong) {
    Show(R"("/Pad": {"UiRect": {"Size": [900, 900]}, "/Base": {"UiRect": {}}, "/Thumb": {"UiRect": {}},
                     "JoyPad": {"Thumb": "Thumb", "Base": "Base", "UsePad": false, "JoySensitivityLimit": 0.2}})");
    // The pad covers 510 to 1410 across and 90 to 990 up, so finger 0 lands outside it and finger
    // 1 takes it. Lifting finger 0 must not end the hold of finger 1.
    Press(0, {10, 10});
    Press(1, {800, 500});
    Lift(0);
    // The stick reaches 100 pixels. A push of 20 is just the limit of 0.2 and gives 0; 60 gives
    // (0.6 - 0.2) / 0.8 = 0.5; anything past 100 is held at 1.
    for (const auto& [pixels, value] : {std::pair{20.f, 0.f}, {60.f, 0.5f}, {-150.f, -1.f}}) {
        Move(1, {800 + pixels, 500});
        EXPECT_NEAR(Controls::GetAxis("Horizontal"), value, 0.001);
        EXPECT_NEAR(Controls::GetAxis("Vertical"), 0, 0.001);
    }
    // The base went to the finger at 800 when it was pressed. With the finger at 650 it may lag by
    // no more than 100 pixels, so it is dragged to 750; the lift sends it back to the middle.
    EXPECT_THAT(CenterOf("Pad/Base"), IsNear(Vec2(750, 500), 0.1f));
    Lift(1);
    EXPECT_EQ(Controls::GetAxis("Horizontal"), 0);
    EXPECT_THAT(CenterOf("Pad/Base"), IsNear(Vec2(960, 540), 0.1f));
}

TEST_F(ControlsTest, TheFireButtonAimsWhileItIsHeldAndThenGivesTheLookAreaBack) {
    Show(R"("/Controls": {"extends": "Controls", "/Character/Combat": {"active": true}})");
    const Vec2 fire = CenterOf("Controls/Character/Combat/Fire");
    Press(0, fire);
    Move(0, fire + Vec2(96, 0));
    EXPECT_TRUE(Controls::GetButton("Fire") && Controls::GetButton("Aim"));
    // Look is measured in screen widths on both axes: 96 / 1920 = 0.05. The upward drag below
    // gives 0.05 as well, not 96 / 1080.
    EXPECT_THAT(Controls::GetLook(), IsNear(Vec2(0.05f, 0), 1e-4f));
    Lift(0);

    Press(0, {1000, 700});
    Move(0, {1000, 796});
    EXPECT_FALSE(Controls::GetButton("Fire"));
    EXPECT_THAT(Controls::GetLook(), IsNear(Vec2(0, 0.05f), 1e-4f));
}

TEST_F(ControlsTest, AControlTakesItsKeysLookWithTheKeysAndIsItselfAgainAtATouch) {
    Show(R"("/Jump": {
        "UiRect": {"Anchor": "Bottom", "Position": [0, 100], "Size": [200, 200]}, "/Icon": {"UiRect": {}},
        "KeysLook": {"Changes": {"UiRect": {"Anchor": "BottomRight", "Position": [-60, 30], "Size": [100, 40]},
                                 "/Icon": {"active": false}}}})");
    const Vec4 touchPlace = PlaceOf("Jump");
    SetKey("W", true);
    // The right edge stands 60 pixels in from 1920, so a width of 100 puts the left edge at 1760.
    // Letting the key go does not bring the touch look back; that takes a touch, which need not be
    // on the control itself.
    EXPECT_THAT(PlaceOf("Jump"), IsAt(1760, 30, 100, 40));
    EXPECT_FALSE(ObjectAt("Jump/Icon").IsActiveSelf());
    SetKey("W", false);
    EXPECT_THAT(PlaceOf("Jump"), IsAt(1760, 30, 100, 40));

    Tap({500, 500});
    EXPECT_THAT(PlaceOf("Jump"), IsNear(touchPlace, 0.05f));
    EXPECT_TRUE(ObjectAt("Jump/Icon").IsActiveSelf());
}

TEST_F(ControlsTest, AWheelCountsWholeTurnsUpToItsLimitAndCentresItself) {
    Show(R"("/Area": {"UiRect": {"Size": [900, 900]}, "/Wheel": {"UiRect": {"Size": [400, 400]}},
                      "SteeringWheel": {"WheelImage": "Wheel"}},
            "/Bare": {"UiRect": {"Anchor": "BottomLeft", "Size": [300, 300]},
                      "SteeringWheel": {"horizontalAxisName": "Lean"}})");
    // A point on the rim in screen pixels: the wheel is 400 wide round the middle of the screen,
    // and angles run anticlockwise from its right.
    const auto rim = [](float degrees) {
        return Vec2(960, 540) + 200.f * Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees)));
    };
    SteeringWheel& wheel = At<SteeringWheel>("Area");
    const auto turn = [&](float upTo) {
        Press(0, rim(0));
        // Steps of 30 degrees leave no doubt which way the finger went, so the turn can be summed
        // past 360. The axis is the sum over 540: 90 degrees give -0.167, and from 540 on it stays
        // at -1.
        for (float degrees = 30; degrees <= upTo; degrees += 30) {
            Move(0, rim(degrees));
            EXPECT_NEAR(Controls::GetAxis("Horizontal"), -std::min(degrees / 540, 1.f), 0.001) << "anticlockwise, left";
        }
        Lift(0);
    };
    turn(90);
    EXPECT_THAT(ObjectAt("Area/Wheel").Right(), IsNear(Up, 1e-4f)) << "the picture turns with the finger";
    // However quick its return, it stops straight.
    wheel.WheelMoveSmoothness = 1000;
    Play(0.1);
    EXPECT_EQ(Controls::GetAxis("Horizontal"), 0);

    wheel.WheelMoveSmoothness = 1;
    turn(720);
    Play(1);
    // The wheel was let go at full lock, and at a smoothness of 1 it decays by a factor of e each
    // second, so about -0.37 is left.
    EXPECT_NEAR(Controls::GetAxis("Horizontal"), -std::exp(-1), 0.02);

    // Without its picture there is no rim to take.
    Press(1, {150, 150});
    Move(1, {150, 250});
    Move(1, {50, 250});
    EXPECT_EQ(Controls::GetAxis("Lean"), 0);
    Lift(1);
    Play(0.1);
}

TEST_F(ControlsTest, TheCarIsDrivenByItsWheelAndPedalsOrByTheKeysAndGivesTheirAxesBackOnFoot) {
    Show(R"("/Controls": {"extends": "Controls"})");
    Controls::SetControlsByVehicle(Vehicle::VehicleType::Car);
    Frames();
    // A thumb slides from pedal to pedal and off them; of two thumbs the one that came onto a pedal last counts; and
    // a drag of the camera that passes over a pedal is no press.
    const Vec2 gas = CenterOf("Controls/Car/Pedals/Gas"), brake = CenterOf("Controls/Car/Pedals/Brake");
    const Vec2 off = {1000, 700};
    enum Act { Down, Slide, Up };
    struct Step {
        Act act;
        int finger;
        Vec2 at;
        float vertical;
    };
    // Each row gives the axis expected after its own step, with the holds of earlier rows still in
    // force. In the second row finger 1 on the brake gives -1, and lifting it gives 1 again
    // because finger 0 never left the gas.
    const Step steps[]{
        {Down, 0, gas, 1}, {Slide, 0, brake, -1}, {Slide, 0, off, 0}, {Slide, 0, gas, 1},   {Up, 0, {}, 0},
        {Down, 0, gas, 1}, {Down, 1, brake, -1},  {Up, 1, {}, 1},     {Down, 1, brake, -1}, {Up, 0, {}, -1},
        {Up, 1, {}, 0},    {Down, 2, off, 0},     {Slide, 2, gas, 0}, {Up, 2, {}, 0},
    };
    for (const Step& step : steps) {
        step.act == Down    ? Press(step.finger, step.at)
        : step.act == Slide ? Move(step.finger, step.at)
                            : Lift(step.finger);
        Frames(2);
        EXPECT_EQ(Controls::GetAxis("Vertical"), step.vertical) << &step - steps;
    }
    EXPECT_FALSE(At<Control>("Controls/Car/Pedals/Gas").IsPressed() ||
                 At<Control>("Controls/Car/Pedals/Brake").IsPressed());

    // A quarter turn clockwise from the rim's right, as the wheel lies before it comes to the thumb.
    const Vec2 hub = CenterOf("Controls/Car/Steer/Wheel");
    const float radius = At<UiRect>("Controls/Car/Steer/Wheel").ScreenRect().Size.y / 2;
    Press(1, hub + Vec2(radius, 0));
    for (float degrees = 10; degrees <= 90; degrees += 10) {
        Move(1, hub + radius * Vec2(std::cos(Radians(degrees)), -std::sin(Radians(degrees))));
    }
    // The lock is read from the shipped wheel, so the expected value follows the prefab: a lock of
    // 180 would give 0.5, and one of 90 or less gives 1.
    const float lock = At<SteeringWheel>("Controls/Car/Steer").MaxMinRotationAngle;
    EXPECT_NEAR(Controls::GetAxis("Horizontal"), std::min(90 / lock, 1.f), 0.002) << "to the right";
    Lift(1);
    Play(1);
    EXPECT_NEAR(Controls::GetAxis("Horizontal"), 0, 0.01);

    SetKey("A", true);
    SetKey("W", true);
    Frames();
    EXPECT_EQ(Controls::GetAxis("Horizontal"), -1);
    EXPECT_EQ(Controls::GetAxis("Vertical"), 1);
    SetKey("A", false);
    SetKey("W", false);

    Controls::SetControlsSubPanel(ControlsType::Character, 0);
    Frames();
    EXPECT_FALSE(ObjectAt("Controls/Car").IsActive());
    // The wheel and the stick use the same axis name, so the axis must have an owner again once
    // the car's panel has closed.
    EXPECT_TRUE(VirtualInput::HasAxisOwner("Horizontal")) << "the stick on foot";
}

TEST_F(ControlsTest, OnePanelIsOpenAtATimeAndAThumbKeepsItsHoldThroughATakeOff) {
    // Adds a tank panel to the shipped controls. Its stick starts disabled, so an owner for Lean
    // shows that opening the panel switched it on, and its way out stays hidden for the one second
    // of the opening animation.
    Show(R"("/Controls": {"extends": "Controls", "/Tank": {
        "active": false, "CanvasGroup": {}, "Animator": {"Graph": "FadeIn"},
        "TankControlPanel": {"ControlsType": "Tank", "Joysticks": ["Stick"], "GetOutButton": "Out", "GetInAnimationLength": 1},
        "/Stick": {"Stick": {"enabled": false, "HorizontalAxis": "Lean"}}, "/Out": {}}})");
    const auto shown = [&](std::string_view path) { return ObjectAt(fmt::format("Controls/{}", path)).IsActive(); };

    Controls::SetControlsByVehicle(Vehicle::VehicleType::Tank);
    // The boat comes straight after the tank with no frame between, and the tank's panel is still
    // the one that opens.
    Controls::SetControlsByVehicle(Vehicle::VehicleType::Boat);
    EXPECT_TRUE(VirtualInput::HasAxisOwner("Lean"));
    EXPECT_FALSE(shown("Character") || shown("Tank/Out"));
    Play(1.1);
    EXPECT_TRUE(shown("Tank/Out"));

    Controls::SetControlsSubPanel(ControlsType::Character, 0);
    Press(0, {200, 200});
    Move(0, {200, 400});
    // Two changes within one frame, made while finger 0 is down: the last one decides what is
    // shown, and the stick keeps its full push without a new press.
    Controls::SetControlsSubPanel(ControlsType::Character, 1);
    Controls::SetControlsSubPanel(ControlsType::Character, 2);
    Frames();
    EXPECT_TRUE(shown("Character/OnFlyControls"));
    EXPECT_FALSE(shown("Tank") || shown("Character/OnGroundControls"));
    EXPECT_NEAR(Controls::GetAxis("Vertical"), 1, 0.001);
}

}  // namespace
}  // namespace Game::Character
