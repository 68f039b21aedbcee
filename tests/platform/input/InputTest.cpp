/*
 * Feeds events into the input system and writes down, frame by frame, what the game would see.
 * Events go in through Input::Post, or as SDL events through the window where the conversion of
 * coordinates matters. They queue up until a frame takes them, and a frame may leave some for
 * later, so many tests compare a trace over several frames. The virtual axes and buttons are
 * driven directly by their owners and helpers.
 */
#include "platform/input/Input.h"

#include <SDL.h>

#include "platform/input/VirtualInput.h"
#include "platform/scene/Time.h"
#include "platform/system/Application.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

class InputTest : public EngineTest {
protected:
    /// What each of the next frames shows, separated by blanks.
    std::string Trace(int frames, FunctionRef<std::string()> show) {
        std::string trace;
        for (int i = 0; i < frames; ++i) {
            Frames();
            trace += (i > 0 ? " " : "") + show();
        }
        return trace;
    }

    // One frame in short: v for going down, H for held or - for not, ^ for going up. A plain press
    // shows as "vH".
    static std::string Show(bool down, bool held, bool up) {
        return fmt::format("{}{}{}", down ? "v" : "", held ? "H" : "-", up ? "^" : "");
    }

    std::string TraceKey(int frames, Key key) {
        return Trace(frames, [&] { return Show(Input::KeyDown(key), Input::KeyHeld(key), Input::KeyUp(key)); });
    }

    std::string TraceJump(int frames) {
        return Trace(frames, [] {
            return Show(VirtualInput::ButtonDown("Jump"), VirtualInput::Button("Jump"), VirtualInput::ButtonUp("Jump"));
        });
    }

    std::string TraceFingers(int frames) {
        return Trace(frames, [] {
            std::string shown;
            for (const Finger& finger : Input::Fingers()) {
                shown += fmt::format("[{} {} {},{}]", finger.Id, EnumName(finger.Phase), finger.Position.x,
                                     finger.Position.y);
            }
            return shown.empty() ? "-" : shown;
        });
    }

    // Goes through the window's own handler, which turns SDL's coordinates, with y counted from
    // the top, into those of the game.
    static void Device(const SDL_Event& event) { Window::Current().OnDeviceEvent(event); }
    static void Touch(Uint32 type, SDL_FingerID id, float x, float y) {
        Device({.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}});
    }
};

TEST_F(InputTest, KeysGoByName) {
    for (const char* name : {"W", "Left Shift", "Escape", "Mouse2"}) EXPECT_EQ(Key(name).Name(), name);
    EXPECT_THAT([] { Key("Spcae"); }, Raises("no key \"Spcae\""));
}

TEST_F(InputTest, TwoPressesWithinOneFrameAreBothSeenAndLookingDoesNotWait) {
    const Key key("Space");
    // Press, release, press, and a repeated "down" for a key that is already down.
    for (const bool down : {true, false, true, true}) Input::Post(KeyEvent{key, down});
    Input::Post(MouseMoveEvent{{3, 4}});
    EXPECT_EQ(TraceKey(1, key), "vH");
    // The movement was posted after the keys, yet it shows in the first frame, while the second
    // press has to wait until the fourth.
    EXPECT_EQ(Input::MouseDelta(), Vec2(3, 4));
    EXPECT_EQ(TraceKey(3, key), "H -^ vH");
    EXPECT_EQ(Input::MouseDelta(), Vec2());
}

TEST_F(InputTest, ATapStaysDownUntilAStepHasRunAfterTheFrameThatSawIt) {
    // A frame that ends short of a step runs none: the updates of the tap's frame sample it, and only a later
    // frame's steps read what they sampled.
    constexpr double NoStep = 0.001, OneStep = Time::StepLength;
    const Key key("Space");
    const auto tap = [&] {
        Input::Post(KeyEvent{key, true});
        Input::Post(KeyEvent{key, false});
    };
    const auto trace = [&](std::initializer_list<double> frameLengths) {
        std::string shown;
        for (const double length : frameLengths) {
            Frames(1, length);
            shown += (shown.empty() ? "" : " ") + Show(Input::KeyDown(key), Input::KeyHeld(key), Input::KeyUp(key));
        }
        return shown;
    };
    tap();
    // The step in the first frame runs before the updates that sample the tap, so it does not
    // count. The fourth frame runs the next step, and the fifth is the first that may show the
    // release.
    EXPECT_EQ(trace({OneStep, NoStep, NoStep, OneStep, NoStep}), "vH H H H -^");

    // While the game's time stands still no step will come, and a tap is as short as can be.
    Time::SetScale(0);
    tap();
    EXPECT_EQ(trace({OneStep, OneStep}), "vH -^");
    Time::SetScale(1);
}

TEST_F(InputTest, AClickStaysWhereItWasMade) {
    Device({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 10, .y = 19}});
    Device({.motion = {.type = SDL_MOUSEMOTION, .x = 500, .y = 119, .xrel = 490, .yrel = 100}});
    EXPECT_EQ(TraceKey(1, Key("Mouse2")), "vH");
    // For the frame of the click the position stays at the click: 719 - 19 = 700. The delta
    // already holds the whole movement, with y turned round, and the position follows a frame
    // later at 719 - 119 = 600.
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 700));
    EXPECT_EQ(Input::MouseDelta(), Vec2(490, -100));
    Frames();
    EXPECT_EQ(Input::MousePosition(), Vec2(500, 600));
}

TEST_F(InputTest, FingersKeepTheirNumbersAndAQuickTapIsNotLost) {
    Touch(SDL_FINGERDOWN, 901, 0.25f, 0.25f);
    Touch(SDL_FINGERDOWN, 902, 0.5f, 1);
    Touch(SDL_FINGERUP, 901, 0.25f, 0.5f);
    Touch(SDL_FINGERDOWN, 903, 0, 0);
    // Touches come as fractions of a 1280 by 720 window: 0.25, 0.25 becomes 320, 720 - 180 = 540.
    // Finger 901 is shown as begun, held and ended in three frames although it was lifted at once.
    // Its number 0 is free only after that, so 903 begins with it in the fourth frame, behind the
    // older finger 1.
    EXPECT_EQ(TraceFingers(4),
              "[0 Began 320,540][1 Began 640,0] [0 Held 320,360][1 Held 640,0] [0 Ended 320,360][1 Held 640,0] "
              "[1 Held 640,0][0 Began 0,720]");
}

TEST_F(InputTest, LosingTheFocusReleasesEverything) {
    Input::Post(KeyEvent{Key("W"), true});
    Input::Post(FingerEvent{0, FingerPhase::Began, {1, 2}});
    VirtualInput::Press("Jump");
    Frames();
    // No frame has seen this press yet when the focus goes, so it must be dropped and not show up
    // afterwards.
    Input::Post(KeyEvent{Key("A"), true});
    Application::SetFocus(false);
    Application::SetFocus(true);
    // Cancelled, not Ended, lets the game tell a lost touch from one that the player finished.
    EXPECT_EQ(TraceFingers(1), "[0 Cancelled 1,2]");
    EXPECT_TRUE(Input::KeyUp(Key("W")));
    EXPECT_FALSE(Input::KeyHeld(Key("A")));
    EXPECT_TRUE(VirtualInput::ButtonUp("Jump"));
}

TEST_F(InputTest, TheLastDeviceIsThatOfTheLatestPressOrMovement) {
    const auto trace = [&](int frames) {
        return Trace(frames, [] { return std::string(EnumName(Input::LastDevice())); });
    };
    EXPECT_EQ(trace(1), "None");

    Input::Post(KeyEvent{Key("W"), true});
    Input::Post(FingerEvent{0, FingerPhase::Began, {1, 2}});
    Input::Post(MouseMoveEvent{{0, 0}});
    // The key came before the finger, and a movement by zero does not count, so touch is the
    // latest.
    EXPECT_EQ(trace(1), "Touch");
    // Letting go of a key or lifting a finger says nothing, whatever came last, nor does a mouse that stays put.
    Input::Post(KeyEvent{Key("W"), false});
    Input::Post(MouseMoveEvent{{0, 0}});
    // Two frames, because a release can reach the game later than the frame after it was posted.
    EXPECT_EQ(trace(2), "Touch Touch");
    Input::Post(MouseMoveEvent{{1, 0}});
    Input::Post(FingerEvent{0, FingerPhase::Ended});
    EXPECT_EQ(trace(2), "KeysAndMouse KeysAndMouse");
    Input::Post(FingerEvent{1, FingerPhase::Began, {1, 2}});
    Input::Post(FingerEvent{1, FingerPhase::Ended});
    EXPECT_EQ(trace(2), "Touch Touch");
    Input::Post(MouseWheelEvent{1});
    Input::Post(KeyEvent{Key("Mouse1"), true});
    EXPECT_EQ(trace(1), "KeysAndMouse");
}

TEST_F(InputTest, AnAxisHasOneOwnerAndAnyHelpers) {
    EXPECT_EQ(VirtualInput::Axis("Steer"), 0);
    // Both outlive the block below, whose end destroys the newer owner.
    VirtualAxis older, keys;
    older.Register("Steer");
    older.Set(1);
    {
        VirtualAxis newer;
        // Registering the same name takes the axis over. What the older one sets from now on has
        // no effect, nor does its removal harm the new owner.
        newer.Register("Steer");
        newer.Set(0.5f);
        older.Set(1);
        older.Remove();
        EXPECT_EQ(VirtualInput::Axis("Steer"), 0.5f);

        keys.Register("Steer", ControlRole::Helper);
        EXPECT_EQ(VirtualInput::Axis("Steer"), 0.5f);
        keys.Set(-1);
        // A helper that is not at zero replaces the owner's value instead of adding to it, which
        // would give -0.5. Back at zero it gives way again.
        EXPECT_EQ(VirtualInput::Axis("Steer"), -1);
        keys.Set(0);
    }
    EXPECT_EQ(VirtualInput::Axis("Steer"), 0);
    // The helper is still registered, but does not count as an owner.
    EXPECT_FALSE(VirtualInput::HasAxisOwner("Steer"));
}

TEST_F(InputTest, AButtonGoesDownWithItsFirstHolderAndUpWithItsLast) {
    VirtualButton widget, key;
    widget.Register("Jump");
    key.Register("Jump", ControlRole::Helper);
    widget.Set(true);
    EXPECT_EQ(TraceJump(2), "vH H");
    key.Set(true);
    widget.Set(false);
    // The key took hold before the widget let go, so the button shows neither a release nor a
    // second press.
    EXPECT_EQ(TraceJump(1), "H");
    // Removing a control that is held lets go of it as well.
    key.Remove();
    EXPECT_EQ(TraceJump(2), "-^ -");

    VirtualInput::Press("Jump");
    VirtualInput::Release("Jump");
    // Unlike a tap on a real key, a virtual press and release in one frame show together in that
    // frame.
    EXPECT_EQ(TraceJump(2), "vH^ -");
}

}  // namespace
}  // namespace Platform
