#pragma once

#include "platform/ui/Pointer.h"
#include "platform/ui/UiPart.h"

namespace Platform {

/// Moves a rectangle within its parent, which should clip: by dragging, with momentum and springy ends, or by the
/// wheel.
class ScrollView final : public UiPart, public DragHandler {
public:
    Ref<UiRect> Content;
    bool Horizontal = false;
    bool Vertical = true;
    Ref<UiRect> Thumb;  ///< optional; shows in its parent which part is in view, and hides when all is

    static void Describe(Fields<ScrollView>& fields);

    /// Units scrolled to the right and down, from the top left.
    Vec2 Offset() const;
    /// The largest offset.
    Vec2 Range() const;
    /// Stops it there, or as near as the range allows.
    void ScrollTo(Vec2 offset);
    /// In notches of the mouse wheel, positive towards the start.
    void Turn(float notches);

    void OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;

private:
    void OnFrame() override;
    void OnDisabled() override;

    UiRect& Viewport() const;
    void MoveTo(Vec2 offset);
    void Glide(float seconds);
    void ShowThumb() const;

    std::optional<int> pointerId;
    Vec2 grabbedAt;      ///< in the viewport
    Vec2 grabbedOffset;  ///< at that moment
    Vec2 lastOffset;
    Vec2 velocity;  ///< units a second
};

}  // namespace Platform
