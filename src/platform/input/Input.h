#pragma once

#include <array>
#include <bitset>
#include <span>
#include <vector>

#include "platform/core/Sole.h"
#include "platform/input/InputEvent.h"
#include "platform/scene/Service.h"

namespace Platform {

struct Finger {
    int Id;  ///< the lowest number that was free when it came down, from 0
    FingerPhase Phase;
    Vec2 Position;
    Vec2 Delta;                   ///< since the last frame
    std::int64_t DownAtStep = 0;  ///< the physics step count at the start of the frame after it came down

    bool IsDown() const { return Phase == FingerPhase::Began || Phase == FingerPhase::Held; }
};

/// What the person last played with.
enum class InputDevice {
    None,  ///< nothing yet
    Touch,
    KeysAndMouse,
};

/// Keys, mouse and fingers as of the start of this frame, in pixels from the bottom left of the screen.
///
/// A key or a finger changes at most once a frame, and further events wait their turn: however short a tap, it is
/// down for one frame, at the place where it began, and up in a later one. While the game's time runs, it also stays
/// down until a physics step has run after the frame in which it came down: what a frame's updates saw is read by the
/// steps of a later frame, and some frames have none.
/// Losing the focus releases everything.
class Input final : public Sole<Input>, public Service {
public:
    Input();
    ~Input() override;

    static bool KeyHeld(Key key) { return Current().held[key.Code()]; }
    /// Went down in this frame.
    static bool KeyDown(Key key) { return KeyHeld(key) && Current().changed[key.Code()]; }
    /// Went up in this frame.
    static bool KeyUp(Key key) { return !KeyHeld(key) && Current().changed[key.Code()]; }
    static bool AnyKeyDown() { return (Current().held & Current().changed).any(); }

    static Vec2 MousePosition() { return Current().mousePosition; }
    /// In this frame.
    static Vec2 MouseDelta() { return Current().mouseDelta; }
    /// Notches in this frame, positive away from the player.
    static float MouseWheel() { return Current().mouseWheel; }

    /// A captured mouse has no pointer, and only reports how it moves.
    static bool IsMouseCaptured() { return Current().mouseCaptured; }
    static void CaptureMouse(bool on);

    /// In the order in which they came down, with those that ended in this frame.
    static std::span<const Finger> Fingers() { return Current().fingers; }
    /// Null when there is none.
    static const Finger* FindFinger(int id);

    /// Typing is off unless a text field wants it, since it may bring up a keyboard on the screen.
    static void AcceptText(bool on);
    /// In this frame, as UTF-8.
    static const std::string& TypedText() { return Current().typedText; }

    /// The device of the latest press or movement that has been taken in. Letting go of something says nothing.
    static InputDevice LastDevice() { return Current().lastDevice; }

    /// Queues an event for the next frame. The devices' own events come in this way too.
    static void Post(const InputEvent& event);

    void BeginFrame() override;

private:
    // Each is false when the event has to wait for the next frame.
    bool Apply(const KeyEvent& event);
    bool Apply(const MousePlaceEvent& event);
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const MouseWheelEvent& event);
    bool Apply(const FingerEvent& event);
    bool Apply(const TextEvent& event);

    void ForgetLastFrame();
    void OnFocusChanged(bool focused);
    /// Whether something that came down at that step has to stay down a while yet.
    bool AwaitsAStep(std::int64_t downAtStep) const;

    std::vector<InputEvent> queue;
    std::bitset<Key::CodeCount> held;
    std::bitset<Key::CodeCount> changed;
    std::array<std::int64_t, Key::CodeCount> keyDownAtStep{};
    std::vector<Finger> fingers;
    Vec2 mousePosition;
    Vec2 mouseDelta;
    float mouseWheel = 0;
    std::string typedText;
    bool mouseCaptured = false;
    /// Until the releases that a loss of the focus queued have been taken in: they do not wait for a step.
    bool releasingAll = false;
    InputDevice lastDevice = InputDevice::None;
};

}  // namespace Platform
