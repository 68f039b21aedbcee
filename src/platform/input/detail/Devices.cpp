/*
 * Turns SDL events into the platform's own and posts them to Input, with mouse points scaled to
 * pixels, y turned upwards and SDL's finger ids replaced by small numbers that are reused.
 */
#include "platform/input/detail/Devices.h"

#include "platform/core/Utf8.h"
#include "platform/input/Input.h"
#include "platform/system/Screen.h"
#include "platform/system/Window.h"

namespace Platform {
namespace {

/// The desktop's y points down.
Vec2 ToMovement(int x, int y) {
    return Vec2(x, -y) * Window::Current().PixelsPerPoint();
}

Vec2 ToPosition(int x, int y) {
    // At one pixel a point and a height of 1080, y 0 becomes 1079 and y 1079 becomes 0.
    return Vec2(0, Screen::Height() - 1) + ToMovement(x, y);
}

Key ToKey(Uint8 mouseButton) {
    switch (mouseButton) {
        // SDL counts the middle button as 2 and the right one as 3, the reverse of Key. A button
        // beyond the fifth becomes no key, which Input ignores.
        case SDL_BUTTON_RIGHT: return Key::Mouse(2);
        case SDL_BUTTON_MIDDLE: return Key::Mouse(3);
        default: return Key::Mouse(mouseButton);
    }
}

}  // namespace

void Devices::operator()(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat) return;
            return Input::Post(KeyEvent{Key::FromCode(event.key.keysym.scancode), event.type == SDL_KEYDOWN});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The place goes first, because Input holds back a new place once a button has changed
            // in the frame.
            Input::Post(MousePlaceEvent{ToPosition(event.button.x, event.button.y)});
            return Input::Post(KeyEvent{ToKey(event.button.button), event.type == SDL_MOUSEBUTTONDOWN});
        case SDL_MOUSEMOTION:
            Input::Post(MousePlaceEvent{ToPosition(event.motion.x, event.motion.y)});
            return Input::Post(MouseMoveEvent{ToMovement(event.motion.xrel, event.motion.yrel)});
        case SDL_MOUSEWHEEL: return Input::Post(MouseWheelEvent{event.wheel.preciseY});
        case SDL_TEXTINPUT:
            // TakeCodePoint shortens the text as it reads, so the loop has no step of its own.
            for (std::string_view text = event.text.text; !text.empty();) Input::Post(TextEvent{TakeCodePoint(text)});
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return PostFinger(event.tfinger);
        default: return;
    }
}

void Devices::PostFinger(const SDL_TouchFingerEvent& event) {
    // The touch device is part of the key, since two devices may use the same finger id.
    const std::optional key = std::pair(event.touchId, event.fingerId);
    auto slot = std::ranges::find(fingers, key);
    if (slot == fingers.end()) {
        if (event.type != SDL_FINGERDOWN) return;
        // Takes the lowest free slot: if 0 lifts while 1 stays down, the next finger is 0 again
        // and 1 keeps its number.
        slot = std::ranges::find(fingers, false, [](const auto& finger) { return finger.has_value(); });
        if (slot == fingers.end()) slot = fingers.emplace(slot);
        *slot = key;
    }
    const int id = static_cast<int>(slot - fingers.begin());
    // SDL gives touches as fractions of the window, with y downwards.
    const Vec2 position = Vec2(event.x, 1 - event.y) * Screen::Size();
    // A lift is posted as a last movement and then an end, because Input takes no position from an
    // end.
    Input::Post(FingerEvent{id, event.type == SDL_FINGERDOWN ? FingerPhase::Began : FingerPhase::Held, position});
    if (event.type == SDL_FINGERUP) {
        Input::Post(FingerEvent{id, FingerPhase::Ended});
        // The number is free at once, even if the end still waits in Input; a new touch with it
        // queues behind that end.
        slot->reset();
    }
}

}  // namespace Platform
