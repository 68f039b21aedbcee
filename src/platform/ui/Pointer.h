#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// A finger, the free mouse, or a key that stands in for one. Positions are pixels from the bottom left.
struct Pointer {
    static constexpr int MouseId = 1000;
    static constexpr int FirstKeyId = 1001;

    int Id = 0;  ///< never negative
    Vec2 Position;
    Vec2 Delta;  ///< in this frame
    Vec2 PressPosition;
};

/// For components that hear presses. A press goes to the live handlers of the nearest object that has any, at or above
/// the one hit, and that object keeps the pointer until it lifts. The calls also come while the game is paused.
class PressHandler {
public:
    virtual void OnPointerDown(const Pointer&) {}
    /// Wherever the pointer is by then; also when a scroll view above takes it over, or the window loses focus.
    virtual void OnPointerUp(const Pointer&) {}
    /// After OnPointerUp, if the pointer lifted over the object that it pressed.
    virtual void OnPointerClick(const Pointer&) {}
    virtual void OnPointerEnter(const Pointer&) {}
    /// Also when a finger lifts.
    virtual void OnPointerExit(const Pointer&) {}

protected:
    ~PressHandler() = default;
};

/// For components that hear drags, found in the same way. A drag of the pressed object starts with the first move; one
/// above it waits for a clear move, and then ends the press.
class DragHandler {
public:
    virtual void OnDragBegin(const Pointer&) {}
    /// In each frame in which the pointer has moved.
    virtual void OnDrag(const Pointer&) {}
    virtual void OnDragEnd(const Pointer&) {}

protected:
    ~DragHandler() = default;
};

/// Calls a method of each live handler on an object.
template <class Handler>
void SendPointer(Ref<SceneObject> object, void (Handler::*method)(const Pointer&), const Pointer& pointer) {
    if (!object) return;
    object->ForEach<Handler>([&](Handler& handler) {
        const Component& component = dynamic_cast<Component&>(handler);
        if (component.IsLive()) Guarded(&component, [&] { (handler.*method)(pointer); });
    });
}

template <class Handler>
bool HasLiveHandler(const SceneObject& object) {
    bool found = false;
    object.ForEach<Handler>([&](Handler& handler) { found |= dynamic_cast<Component&>(handler).IsLive(); });
    return found;
}

}  // namespace Platform
