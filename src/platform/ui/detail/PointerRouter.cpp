/*
 * Follows fingers and the free mouse from press to lift and reports to press and drag handlers. A
 * press picks its handlers once, a move may pass the pointer on to the drag handler, and a lift
 * decides whether it was a click. Pointers and grips are parallel vectors, so they must grow and
 * shrink together. The mouse keeps its hover apart from the grips, because it hovers without a
 * press.
 */
#include "platform/ui/detail/PointerRouter.h"

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/detail/Tree.h"

namespace Platform {
namespace {

/// Canvas units that a press may wander before a scroll view takes it over.
constexpr float DragThreshold = 18;

}  // namespace

const Pointer* PointerRouter::Find(int id) const {
    const auto found = std::ranges::find(pointers, id, &Pointer::Id);
    return found == pointers.end() ? nullptr : &*found;
}

void PointerRouter::Update(FunctionRef<bool(Vec2)> isCovered) {
    UpdateFingers(isCovered);
    UpdateMouse(isCovered);
}

void PointerRouter::UpdateFingers(FunctionRef<bool(Vec2)> isCovered) {
    for (size_t index = 0; index < pointers.size();) {
        const int id = pointers[index].Id;
        const Finger* finger = Input::FindFinger(id);
        // Moved before it may be lifted, so the click test uses the last position.
        if (finger) Move(index, finger->Position);
        // The mouse has no finger and is left to UpdateMouse. Lift erases the entry, so the index
        // only advances when the pointer stays.
        if (id == Pointer::MouseId || (finger && finger->Phase == FingerPhase::Held)) {
            ++index;
        } else {
            // A finger that vanished, or began again under the same id, is lifted without a click;
            // the new press follows in the loop below.
            Lift(index, finger && finger->Phase == FingerPhase::Ended);
        }
    }
    for (const Finger& finger : Input::Fingers()) {
        if (finger.Phase == FingerPhase::Began && !isCovered(finger.Position)) Press(finger.Id, finger.Position);
    }
}

void PointerRouter::UpdateMouse(FunctionRef<bool(Vec2)> isCovered) {
    const Vec2 position = Input::MousePosition();
    const bool isFree = !Input::IsMouseCaptured();
    // A mouse that has never moved reads as being in the corner, and may not exist.
    const bool points = isFree && position != Vec2() && !isCovered(position);
    const Ref<SceneObject> hit = points ? Tree::Current().FrontHit(position) : nullptr;
    // Also called with no hit, which sends the exit when the mouse is captured or covered.
    Hover(underMouse, hit, {Pointer::MouseId, position});

    if (const Pointer* held = Find(Pointer::MouseId)) {
        const size_t index = held - pointers.data();
        if (isFree) Move(index, position);
        // Capturing the mouse in the middle of a press ends it without a click.
        if (!isFree || !Input::KeyHeld(Keys::Mouse1)) Lift(index, isFree);
    } else if (points && Input::KeyDown(Keys::Mouse1)) {
        Press(Pointer::MouseId, position);
    }

    if (!hit || Input::MouseWheel() == 0) return;
    if (const Ref<ScrollView> view = hit->GetInParents<ScrollView>(); view && view->IsLive()) {
        view->Turn(Input::MouseWheel());
    }
}

void PointerRouter::CancelAll() {
    while (!pointers.empty()) Lift(0, false);
    Hover(underMouse, nullptr, {Pointer::MouseId});
}

void PointerRouter::Press(int id, Vec2 position) {
    const Ref<SceneObject> hit = Tree::Current().FrontHit(position);
    const Pointer& pointer = pointers.emplace_back(Pointer{.Id = id, .Position = position, .PressPosition = position});
    // Both are sought upward from the same hit, so they may be one object or, for a button in a
    // scroll view, two.
    Grip& grip = grips.emplace_back(Grip{FindHandler<PressHandler>(hit), FindHandler<DragHandler>(hit)});
    if (id != Pointer::MouseId) Hover(grip.Hovered, hit, pointer);
    SendPointer(grip.Pressed, &PressHandler::OnPointerDown, pointer);
}

void PointerRouter::Move(size_t index, Vec2 position) {
    Pointer& pointer = pointers[index];
    Grip& grip = grips[index];
    pointer.Delta = position - std::exchange(pointer.Position, position);
    if (pointer.Delta == Vec2()) return;
    if (pointer.Id != Pointer::MouseId) Hover(grip.Hovered, Tree::Current().FrontHit(position), pointer);
    if (!grip.Dragged) return;

    if (!grip.IsDragging) {
        if (grip.Dragged != grip.Pressed) {
            // Positions are in pixels, so the threshold is scaled: at a scale of 2 the press may
            // wander 36 pixels. A handler that takes both press and drag skips this and drags from
            // the first motion.
            if (Distance(position, pointer.PressPosition) < DragThreshold * Canvas::Scale()) return;
            // Clearing Pressed takes the press away from the button, so the later lift cannot
            // click it.
            SendPointer(std::exchange(grip.Pressed, nullptr), &PressHandler::OnPointerUp, pointer);
        }
        grip.IsDragging = true;
        SendPointer(grip.Dragged, &DragHandler::OnDragBegin, pointer);
    }
    SendPointer(grip.Dragged, &DragHandler::OnDrag, pointer);
}

void PointerRouter::Lift(size_t index, bool mayClick) {
    // Copied and erased before any handler is called, so a handler that looks for this pointer
    // finds it gone.
    const Pointer pointer = pointers[index];
    Grip grip = grips[index];
    pointers.erase(pointers.begin() + index);
    grips.erase(grips.begin() + index);

    // Decided before OnPointerUp, whose handler may change what lies under the pointer.
    const bool clicks =
        mayClick && FindHandler<PressHandler>(Tree::Current().FrontHit(pointer.Position)) == grip.Pressed;
    SendPointer(grip.Pressed, &PressHandler::OnPointerUp, pointer);
    if (clicks) SendPointer(grip.Pressed, &PressHandler::OnPointerClick, pointer);
    if (grip.IsDragging) SendPointer(grip.Dragged, &DragHandler::OnDragEnd, pointer);
    Hover(grip.Hovered, nullptr, pointer);
}

// Compares handlers, not hits, so moving between two children of one button sends nothing. The
// slot is updated before the exit call goes out.
void PointerRouter::Hover(Ref<SceneObject>& hovered, Ref<SceneObject> hit, const Pointer& pointer) {
    const Ref<SceneObject> handler = FindHandler<PressHandler>(hit);
    if (handler == hovered) return;
    SendPointer(std::exchange(hovered, handler), &PressHandler::OnPointerExit, pointer);
    SendPointer(handler, &PressHandler::OnPointerEnter, pointer);
}

}  // namespace Platform
