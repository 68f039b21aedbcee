#pragma once

#include <span>

#include "platform/ui/Pointer.h"

namespace Platform {

/// The nearest object, at or above this one, that has a live handler of that kind.
template <class Handler>
Ref<SceneObject> FindHandler(Ref<SceneObject> object) {
    while (object && !HasLiveHandler<Handler>(*object)) object = object->Parent();
    return object;
}

/// Turns fingers and the free mouse into the calls of press and drag handlers.
class PointerRouter {
public:
    /// A press at a pixel that `isCovered` belongs to something in front of the canvases.
    void Update(FunctionRef<bool(Vec2)> isCovered);
    /// Ends every press without a click.
    void CancelAll();

    std::span<const Pointer> Pointers() const { return pointers; }
    const Pointer* Find(int id) const;

private:
    /// What one pointer has to do with the objects.
    struct Grip {
        Ref<SceneObject> Pressed;
        Ref<SceneObject> Dragged;
        Ref<SceneObject> Hovered;  ///< by a finger
        bool IsDragging = false;
    };

    void UpdateFingers(FunctionRef<bool(Vec2)> isCovered);
    void UpdateMouse(FunctionRef<bool(Vec2)> isCovered);
    void Press(int id, Vec2 position);
    void Move(size_t index, Vec2 position);
    void Lift(size_t index, bool mayClick);
    static void Hover(Ref<SceneObject>& hovered, Ref<SceneObject> hit, const Pointer& pointer);

    std::vector<Pointer> pointers;
    std::vector<Grip> grips;  ///< beside the pointers
    Ref<SceneObject> underMouse;
};

}  // namespace Platform
