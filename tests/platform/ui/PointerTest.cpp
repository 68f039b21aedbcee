/*
 * Posts fingers, mouse, keys and typed text to a running interface and checks what the controls
 * make of them. Places are in screen pixels with y up, and the screen matches the canvas, so a
 * unit is a pixel. Results are read from recorded callbacks, from the click count or from
 * VirtualInput. Some axes and edges last a single frame, so the order of events and frames matters
 * in these tests.
 */
#include "UiTest.h"
#include "platform/input/VirtualInput.h"
#include "platform/system/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Gui.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace Platform {
namespace {

// Writes down the calls in the order they come, so that one comparison covers order, repeats and
// omissions. Tests empty the text between steps.
class Listener final : public Component, public PressHandler {
public:
    std::string Heard;

    void OnPointerDown(const Pointer&) override { Heard += "down "; }
    void OnPointerUp(const Pointer&) override { Heard += "up "; }
    void OnPointerClick(const Pointer&) override { Heard += "click "; }
    void OnPointerExit(const Pointer&) override { Heard += "exit "; }
};

class PointerTest : public UiTest {
protected:
    Listener& Listen(std::string_view path) { return ObjectAt(path).Add<Listener>(); }
    void CountClicks(std::string_view path) {
        At<Button>(path).Clicked.Add([this] { ++clicks; });
    }

    const Vec2 middle{960, 540};
    int clicks = 0;
};

TEST_F(PointerTest, ThePressedObjectKeepsItsFingerAlsoWhilePaused) {
    Show(R"("/A": {"UiRect": {"Size": [100, 100]}, "/Icon": {"Image": {}}},
            "/B": {"UiRect": {"Size": [100, 100], "Position": [200, 0]}})");
    Listener &a = Listen("A"), &b = Listen("B");
    Time::SetScale(0);
    Tap(middle);
    // The press lands on the icon, which has no handler, and goes to its parent. Lifting takes the
    // finger away, hence the exit after the click.
    EXPECT_EQ(std::exchange(a.Heard, {}), "down up click exit ");

    Press(0, middle);
    Move(0, CenterOf("B"));
    Lift(0);
    // A keeps the finger it was pressed with, so it hears the lift over B, but no click, since the
    // finger had left it. B hears just the finger going away.
    EXPECT_EQ(std::exchange(a.Heard, {}), "down exit up ");
    EXPECT_EQ(b.Heard, "exit ");

    Send(MousePlaceEvent{middle});
    SetKey("Mouse1", true);
    // Losing the focus with the button held ends the press: up and exit, but no click.
    Application::SetFocus(false);
    Application::SetFocus(true);
    Frames(2);
    EXPECT_EQ(a.Heard, "down up exit ");
}

TEST_F(PointerTest, TransparentImagesBlockAndGroupsDecideForTheirBranch) {
    Show(
        R"("/Go": {"UiRect": {"Size": [100, 100]}, "Button": {}, "CanvasGroup": {}, "/Text": {"Label": {"Text": "Go"}}},
            "/Veil": {"CanvasGroup": {}, "Image": {"Color": "#00000000"}})");
    CountClicks("Go");
    Tap(middle);
    // The veil comes later, so it lies on top, and a colour with no alpha still catches the tap.
    EXPECT_EQ(clicks, 0);
    // Topmost first. The label inside the button does not show up by itself.
    EXPECT_THAT(Interface::HitsAt(middle), testing::ElementsAre(&ObjectAt("Veil"), &ObjectAt("Go")));
    EXPECT_THAT([] { Interface::FindTapPoint("Go"); }, Raises("covered by Canvas/Veil"));

    At<CanvasGroup>("Veil").Blocks = false;
    Tap(Interface::FindTapPoint("Go"));
    EXPECT_EQ(clicks, 1);

    // Set on the group and not on the button, so the button must heed the group above it.
    At<CanvasGroup>("Go").Interactable = false;
    Tap(middle);
    EXPECT_EQ(clicks, 1);

    At<CanvasGroup>("Go").Alpha = 0;
    EXPECT_EQ(Interface::VisibleText(), "");
    EXPECT_THAT([] { Interface::FindTapPoint("Canvas/Go"); }, Raises("hidden"));
}

TEST_F(PointerTest, AControlMayDestroyItsOwnScreen) {
    Show(R"("/Close": {"Button": {}, "Image": {}})");
    At<Button>("Close").Clicked.Add([&] { canvas->Destroy(); });
    // This finger rests on the button while a tap destroys the whole canvas from inside the
    // button's own call. Its later move and lift then concern an object that is gone.
    Press(1, middle);
    Tap(middle);
    Move(1, {10, 10});
    Lift(1);
    EXPECT_FALSE(canvas);
    EXPECT_THAT(Interface::Pointers(), testing::IsEmpty());
}

TEST_F(PointerTest, TwoFingersWorkTwoControlsAndLiftingTheFirstLeavesTheSecondAlone) {
    Show(R"("/Look": {"DragPad": {"Sensitivity": [1920, 1920]}},
            "/Move": {"extends": "Stick", "Stick": {"Range": 100, "DeadZone": 0}},
            "/Jump": {"UiRect": {"Size": [100, 100]}, "HoldButton": {"Name": "Jump"}})");
    const Vec2 restingPlace = CenterOf("Move/Base");
    Press(0, middle);
    // The pad covers the whole screen, but the jump button comes later and takes the finger in the
    // middle.
    EXPECT_TRUE(VirtualInput::ButtonDown("Jump"));
    Press(1, {300, 300});
    Move(1, {350, 300});
    EXPECT_TRUE(VirtualInput::Button("Jump"));
    // 50 pixels of a range of 100, with no dead zone, give 0.5.
    EXPECT_NEAR(VirtualInput::Axis("Horizontal"), 0.5f, 1e-3f);

    Lift(0);
    EXPECT_TRUE(VirtualInput::ButtonUp("Jump"));
    Tap({100, 100});  // on the stick, which is taken
    EXPECT_NEAR(VirtualInput::Axis("Horizontal"), 0.5f, 1e-3f);

    Press(0, {1500, 500});
    // Posted without a frame of its own, so it is handled in the frame of the next move and two
    // fingers act at once.
    Input::Post(FingerEvent{1, FingerPhase::Held, {300, 1000}});
    Move(0, {1512, 500});
    // 700 pixels up is far beyond the range of 100, and the axis stops at 1.
    EXPECT_NEAR(VirtualInput::Axis("Vertical"), 1, 1e-3f);
    // The pad turns 12 pixels of 1920 into 12 at this sensitivity. It reports the movement of one
    // frame, so the next frame without a move gives 0.
    EXPECT_NEAR(VirtualInput::Axis("Horizontal_R"), 12, 1e-3f);
    Frames();
    EXPECT_EQ(VirtualInput::Axis("Horizontal_R"), 0);

    ObjectAt("Move").SetActive(false);
    EXPECT_EQ(VirtualInput::Axis("Vertical"), 0);
    // Hiding the stick under a held finger must clear its axis and put the base back.
    EXPECT_THAT(CenterOf("Move/Base"), IsNear(restingPlace, 0.01f));
}

TEST_F(PointerTest, SlidersAndTogglesMakeTheirCallsOnlyOnARealChange) {
    Show(R"-("/Gauge": {"extends": "Gauge", "Slider": {"Max": 10}},
            "/Level": {"extends": "Slider", "Slider": {"Value": 4, "Max": 10, "WholeNumbers": true,
                                                       "OnChange": "Gauge:Slider.SetValue"}},
            "/Music": {"extends": "Toggle", "UiRect": {"Position": [0, 200]},
                       "Toggle": {"On": true, "OnChange": "Gauge:SceneObject.SetActive"}})-");
    Slider& level = At<Slider>("Level");
    // Loading a slider with the value 4 is no change, so the gauge was not called.
    EXPECT_EQ(At<Slider>("Gauge").Value(), 0);
    std::vector<float> heard;
    level.Changed.Add([&](float value) { heard.push_back(value); });
    // Whole numbers turn 4.2 into 4, the value it has, so nothing is heard; -3 is held to 0 and
    // heard once. The press in the middle then gives 5, and the drag to the end 10.
    level.SetValue(4.2f);
    level.SetValue(-3);
    Press(0, middle);
    Move(0, {1900, 100});
    Lift(0);
    EXPECT_THAT(heard, testing::ElementsAre(0, 5, 10));
    EXPECT_THAT(PlaceOf("Gauge/Track/Fill"), IsNear(PlaceOf("Gauge/Track"), 0.01f));

    Tap(CenterOf("Music"));
    EXPECT_FALSE(ObjectAt("Gauge").IsActive());
    ObjectAt("Gauge").SetActive(true);
    // The toggle is already off after the tap, so this must not hide the gauge again.
    At<Toggle>("Music").SetOn(false);
    EXPECT_TRUE(ObjectAt("Gauge").IsActive());
    EXPECT_FALSE(ObjectAt("Music/Switch/On").IsActive());
}

TEST_F(PointerTest, AScrollViewTakesADragFromItsButtonsAndComesToRestInRange) {
    Show(R"("/List": {"extends": "ScrollView", "/Viewport/Content": {"Column": {"Spacing": 0},
              "/First": {"UiRect": {"Size": [0, 500]}, "Button": {}}, "/Second": {"UiRect": {"Size": [0, 500]}, "Button": {}}}})");
    ScrollView& list = At<ScrollView>("List");
    CountClicks("List/Viewport/Content/First");
    CountClicks("List/Viewport/Content/Second");
    Tap(CenterOf("List/Viewport/Content/Second"));  // clipped away
    // A finger that wanders 5 pixels still clicks; the longer drag below becomes a scroll and must
    // not.
    Press(0, middle);
    Move(0, middle + Vec2(0, 5));
    Lift(0);
    EXPECT_EQ(clicks, 1);

    Press(0, middle);
    for (int frame = 1; frame <= 4; ++frame) Move(0, middle + Vec2(0, 45 * frame));
    EXPECT_NEAR(list.Offset().y, 180, 0.1f);
    Lift(0);
    Play(2);
    EXPECT_EQ(clicks, 1);
    // The lift comes at speed, so the list runs on and stops at its end: 1000 units of content
    // reach an offset of 600, which leaves a view 400 high.
    EXPECT_NEAR(list.Offset().y, 600, 0.2f);

    Send(MousePlaceEvent{middle});
    Send(MouseWheelEvent{50});
    EXPECT_NEAR(list.Offset().y, 0, 0.01f);
}

TEST_F(PointerTest, KeysPressOnlyWhatAFingerCould) {
    WriteContent({{"interface/Keys.bindings.json",
                   R"({"Axes": {"Vertical": {"Positive": ["W"]}, "Turn": {"Mouse": "X", "Always": true}},
                      "Actions": {"Fire": ["Mouse1"], "Use": ["E"]}})"}});
    Show(R"("/Play": {"MouseLook": {}, "/Move": {"extends": "Stick"},
                      "/Fire": {"HoldButton": {"Name": "Fire"}, "Shortcut": {}},
                      "/OtherFire": {"active": false, "HoldButton": {"Name": "Fire"}, "Shortcut": {}},
                      "/Use": {"Button": {}, "Shortcut": {"Action": "Use"}}},
            "/Menu": {"active": false, "Modal": {}})");
    CountClicks("Play/Use");
    // Gives the clicks of one press of E and sets the count back to 0, so the checks do not build
    // on each other.
    const auto pressUse = [&] {
        SetKey("E", true);
        SetKey("E", false);
        return std::exchange(clicks, 0);
    };
    // W and the mouse button stay held to the end of the test. Later changes come from what is on
    // screen, not from new key events.
    SetKey("W", true);
    SetKey("Mouse1", true);
    Send(MouseMoveEvent{{7, 0}});
    EXPECT_EQ(VirtualInput::Axis("Turn"), 7);
    EXPECT_EQ(VirtualInput::Axis("Vertical"), 1);
    EXPECT_TRUE(VirtualInput::Button("Fire"));
    EXPECT_EQ(pressUse(), 1);

    ObjectAt("Play/Fire").SetActive(false);
    At<Button>("Play/Use").Interactable = false;
    EXPECT_EQ(pressUse(), 0);
    // The button for Fire is hidden, so the held mouse button no longer counts, just as no finger
    // could press it.
    EXPECT_FALSE(VirtualInput::Button("Fire"));

    ObjectAt("Play/OtherFire").SetActive(true);
    At<Button>("Play/Use").Interactable = true;
    Frames();
    // Another button of the same name has appeared and takes up the mouse button that is still
    // held.
    EXPECT_TRUE(VirtualInput::Button("Fire"));

    ObjectAt("Menu").SetActive(true);
    EXPECT_EQ(pressUse(), 0);
    Send(MouseMoveEvent{{7, 0}});
    EXPECT_FALSE(Input::IsMouseCaptured());
    // An open modal cuts off the held keys and the mouse movement alike, and gives the mouse free.
    EXPECT_FALSE(VirtualInput::Button("Fire") || VirtualInput::Axis("Vertical") || VirtualInput::Axis("Turn"));

    ObjectAt("Menu").SetActive(false);
    ObjectAt("Play/Move").SetActive(false);
    Frames();
    EXPECT_TRUE(Input::IsMouseCaptured());
    // The menu is closed and W still held, but the stick that stood for this axis is hidden.
    EXPECT_EQ(VirtualInput::Axis("Vertical"), 0);
}

class Tuner final : public Component {
public:
    std::string Name;

private:
    void OnGui() override {
        Gui::Label({{500, 0}, {200, 40}}, "60 fps");
        Gui::Window("Tuning", {{0, 0}, {400, 300}}, [&] { Gui::TextField("Name", Name); });
    }
};

TEST_F(PointerTest, AGuiWindowTakesPointersAndTypingWithNothingDrawn) {
    Show(R"("/Under": {"Button": {}, "Shortcut": {"Action": "Jump"}})");
    CountClicks("Under");
    Tuner& tuner = SceneObject::Create("Tuner").Add<Tuner>();
    Frames(2);
    EXPECT_EQ(Interface::VisibleText(), "60 fps\n");

    // Gui counts from the top, so this is 44 pixels down, on the text field inside the window. The
    // button beneath fills the screen and would take the click otherwise.
    Send(MousePlaceEvent{{300, 1080 - 44}});
    SetKey("Mouse1", true);
    SetKey("Mouse1", false);
    Send(TextEvent{U'ж'});
    // The text field has the typing, so the key must not reach the shortcut beneath. The typed
    // code point arrives in the name as UTF-8.
    SetKey("Space", true);
    EXPECT_EQ(tuner.Name, "ж");
    EXPECT_EQ(clicks, 0);
    // Gui calls belong inside an OnGui hook; elsewhere they throw.
    EXPECT_THAT([] { Gui::Box({}); }, Raises("OnGui"));
}

}  // namespace
}  // namespace Platform
