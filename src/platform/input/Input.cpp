/*
 * Gathers events in a queue and turns them, once a frame, into a state that holds until the next
 * one. BeginFrame drops what lasted a single frame, then offers each queued event to the Apply
 * overload of its type. Once one event has to wait, those behind it wait too, apart from mouse
 * movement, so presses and releases keep their order.
 */
#include "platform/input/Input.h"

#include "platform/core/Utf8.h"
#include "platform/input/detail/Devices.h"
#include "platform/scene/Time.h"
#include "platform/system/Application.h"
#include "platform/system/Window.h"

namespace Platform {
namespace {

/// Looking about must not stutter because a key or a finger is waiting its turn.
bool MayOvertake(const InputEvent& event) {
    // Movement only adds to a sum, so taking it early cannot upset the order of presses.
    return std::holds_alternative<MouseMoveEvent>(event);
}

}  // namespace

Input::Input() {
    Window::Current().OnDeviceEvent = Devices();
    Application::Current().FocusChanged.Add(this, &Input::OnFocusChanged);
}

Input::~Input() {
    // The application is destroyed after this service, so a handler left behind would be called on
    // a dead object.
    Application::Current().FocusChanged.RemoveAll(this);
    Window::Current().OnDeviceEvent = nullptr;
}

void Input::CaptureMouse(bool on) {
    if (std::exchange(Current().mouseCaptured, on) != on) Window::Current().CaptureMouse(on);
}

void Input::AcceptText(bool on) {
    if (Window::Current().IsVisible()) on ? SDL_StartTextInput() : SDL_StopTextInput();
}

const Finger* Input::FindFinger(int id) {
    // The result points into the vector, so it must not be kept beyond this frame: BeginFrame may
    // add and erase fingers.
    const auto found = std::ranges::find(Current().fingers, id, &Finger::Id);
    return found == Current().fingers.end() ? nullptr : &*found;
}

void Input::Post(const InputEvent& event) {
    // Events are dropped without the focus. The releases in OnFocusChanged go straight into the
    // queue and so bypass this test.
    if (Application::HasFocus()) Current().queue.push_back(event);
}

void Input::BeginFrame() {
    ForgetLastFrame();
    size_t waiting = 0;
    for (const InputEvent& event : queue) {
        const bool hasItsTurn = waiting == 0 || MayOvertake(event);
        const bool applied = hasItsTurn && std::visit([this](const auto& kind) { return Apply(kind); }, event);
        // Waiting events are packed to the front in place; the write index never passes the event
        // being read. With W down, W up and E down queued, the first is applied, the second waits
        // because W has changed, and E waits behind it.
        if (!applied) queue[waiting++] = event;
    }
    queue.resize(waiting);
    // The releases came first in the queue and met freshly reset changes, so this pass has taken
    // them all in.
    releasingAll = false;
}

bool Input::AwaitsAStep(std::int64_t downAtStep) const {
    // With a time scale of 0 no step would come to end the wait. If the count was 100 when the
    // frame after the press began, the release waits until it reads 101 or so.
    return !releasingAll && Time::Scale() > 0 && Time::StepCount() == downAtStep;
}

void Input::ForgetLastFrame() {
    // What came down in the last frame was seen by its updates, and is seen by the steps of this frame or a later one.
    if ((held & changed).any()) {
        // This has to come before the reset below, which wipes out which keys are new.
        for (int code = 0; code < Key::CodeCount; ++code) {
            if (held[code] && changed[code]) keyDownAtStep[code] = Time::StepCount();
        }
    }
    changed.reset();
    mouseDelta = {};
    mouseWheel = 0;
    typedText.clear();
    std::erase_if(fingers, [](const Finger& finger) { return !finger.IsDown(); });
    for (Finger& finger : fingers) {
        const std::int64_t downAtStep = finger.Phase == FingerPhase::Began ? Time::StepCount() : finger.DownAtStep;
        finger = {finger.Id, FingerPhase::Held, finger.Position, {}, downAtStep};
    }
}

bool Input::Apply(const KeyEvent& event) {
    const int code = event.Which.Code();
    // No key, or a key already in that state, counts as dealt with; otherwise it would block the
    // queue.
    if (!event.Which || held[code] == event.IsDown) return true;
    if (changed[code] || (!event.IsDown && AwaitsAStep(keyDownAtStep[code]))) return false;
    held[code] = event.IsDown;
    changed[code] = true;
    if (event.IsDown) lastDevice = InputDevice::KeysAndMouse;
    return true;
}

bool Input::Apply(const MousePlaceEvent& event) {
    if (mouseCaptured || event.Position == mousePosition) return true;
    // The shift leaves only the mouse buttons. The pointer stays put for the rest of a frame in
    // which one changed, so a click is read where it happened.
    const bool buttonChanged = (changed >> Key::FirstMouseCode).any();
    if (buttonChanged) return false;
    mousePosition = event.Position;
    lastDevice = InputDevice::KeysAndMouse;
    return true;
}

bool Input::Apply(const MouseMoveEvent& event) {
    mouseDelta += event.Delta;
    if (event.Delta != Vec2()) lastDevice = InputDevice::KeysAndMouse;
    return true;
}

bool Input::Apply(const MouseWheelEvent& event) {
    mouseWheel += event.Notches;
    lastDevice = InputDevice::KeysAndMouse;
    return true;
}

bool Input::Apply(const FingerEvent& event) {
    const auto finger = std::ranges::find(fingers, event.Id, &Finger::Id);
    if (finger == fingers.end()) {
        // The rest of a touch whose start was never taken in, or that was cancelled, is ignored.
        if (event.Phase != FingerPhase::Began) return true;
        fingers.push_back({event.Id, FingerPhase::Began, event.Position});
        lastDevice = InputDevice::Touch;
        return true;
    }
    // A finger that began or ended in this frame takes nothing more, not even a new touch that
    // reuses its number.
    if (finger->Phase != FingerPhase::Held) return false;
    if (event.Phase == FingerPhase::Ended && AwaitsAStep(finger->DownAtStep)) return false;
    if (event.Phase == FingerPhase::Ended || event.Phase == FingerPhase::Cancelled) {
        finger->Phase = event.Phase;
    } else {
        finger->Delta += event.Position - finger->Position;
        finger->Position = event.Position;
    }
    return true;
}

bool Input::Apply(const TextEvent& event) {
    AppendCodePoint(typedText, event.Character);
    return true;
}

void Input::OnFocusChanged(bool focused) {
    if (focused) return;
    // Presses still waiting here were never applied, so they need no release; the loops below
    // cover what is down.
    queue.clear();
    releasingAll = true;
    for (int code = 0; code < Key::CodeCount; ++code) {
        if (held[code]) queue.push_back(KeyEvent{Key::FromCode(code), false});
    }
    for (const Finger& finger : fingers) queue.push_back(FingerEvent{finger.Id, FingerPhase::Cancelled});
}

}  // namespace Platform
