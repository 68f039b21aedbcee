/*
 * Scrolls by moving the content's anchored position; the offset is read back from the rectangles
 * and not stored. While a pointer holds the view, OnDrag places the content and OnFrame measures
 * its speed. After the release, Glide spends that speed and pulls the content back from beyond an
 * end. ScrollTo stops all momentum, and the wheel goes through it.
 */
#include "platform/ui/ScrollView.h"

namespace Platform {
namespace {

constexpr float Friction = 3;            ///< rate, per second, at which momentum fades
constexpr float SpringBack = 14;         ///< rate, per second, of the return from beyond an end
constexpr float LongestOvershoot = 160;  ///< units
constexpr float RestingSpeed = 8;        ///< units a second
constexpr float RestingDistance = 0.25f;
constexpr float SpeedSmoothing = 0.4f;  ///< the weight of the latest frame of a drag
constexpr float UnitsPerNotch = 120;
constexpr float ShortestThumb = 0.1f;  ///< of its track

/// Follows a pull closely at first, and then less and less.
Vec2 Resist(Vec2 pull) {
    // On each axis, a pull of 160 moves 80 and one of 480 moves 120; the result stays below 160.
    return pull * LongestOvershoot / (glm::abs(pull) + LongestOvershoot);
}

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Extends<UiPart>();
    fields.Add("Content", &ScrollView::Content);
    fields.Add("Horizontal", &ScrollView::Horizontal);
    fields.Add("Vertical", &ScrollView::Vertical);
    fields.Add("Thumb", &ScrollView::Thumb);
    fields.Watch("offset", &ScrollView::Offset, &ScrollView::ScrollTo);
}

// Needs Content to be set and its object to have a parent.
UiRect& ScrollView::Viewport() const {
    return UiRect::Of(*Content->Object().Parent());
}

Vec2 ScrollView::Offset() const {
    if (!Content) return {};
    const Rect view = Viewport().LocalRect(), content = Content->LocalRect();
    const Vec2 origin = Content->Object().LocalPosition();
    // Zero when the top left corners meet. The signs differ because y runs upwards, while the
    // offset grows downwards. An axis that is switched off reads 0.
    return Vec2(view.Position.x - origin.x - content.Position.x, origin.y + content.Max().y - view.Max().y) *
           Vec2(Horizontal, Vertical);
}

Vec2 ScrollView::Range() const {
    return Content ? glm::max(Content->Size() - Viewport().Size(), 0.f) * Vec2(Horizontal, Vertical) : Vec2();
}

// Does not clamp, so that drags and springs can pass an end. A growing offset moves the content
// left and up.
void ScrollView::MoveTo(Vec2 offset) {
    if (!Content) return;
    const Vec2 change = (offset - Offset()) * Vec2(Horizontal, Vertical);
    Content->SetAnchoredPosition(Content->AnchoredPosition() + Vec2(-change.x, change.y));
}

void ScrollView::ScrollTo(Vec2 offset) {
    velocity = {};
    MoveTo(glm::clamp(offset, Vec2(), Range()));
}

void ScrollView::Turn(float notches) {
    ScrollTo(Offset() - (Vertical ? Vec2(0, notches) : Vec2(notches, 0)) * UnitsPerNotch);
}

void ScrollView::OnDragBegin(const Pointer& pointer) {
    // The first pointer keeps the view until its drag ends; others are ignored.
    if (pointerId || !Content) return;
    pointerId = pointer.Id;
    // Goes back to where the pointer was before this frame's move, so that the move which began
    // the drag counts too.
    grabbedAt = Viewport().ToLocal(pointer.Position - pointer.Delta);
    grabbedOffset = lastOffset = Offset();
    velocity = {};
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (pointerId != pointer.Id) return;
    const Vec2 moved = Viewport().ToLocal(pointer.Position) - grabbedAt;
    // Reckoned from the grab and not from the last frame, so the resistance acts on the whole
    // pull. With a range of 100, a wanted offset of 260 is 160 too far and ends at 100 + 80 = 180.
    const Vec2 wanted = grabbedOffset + Vec2(-moved.x, moved.y);
    const Vec2 inside = glm::clamp(wanted, Vec2(), Range());
    MoveTo(inside + Resist(wanted - inside));
}

void ScrollView::OnDragEnd(const Pointer& pointer) {
    // The velocity stays, for Glide to use.
    if (pointerId == pointer.Id) pointerId.reset();
}

void ScrollView::OnFrame() {
    const float seconds = Time::RealDelta();
    if (!Content || seconds <= 0) return;
    if (pointerId) {
        const Vec2 offset = Offset();
        // Smoothing evens out jerky frames: from rest, two frames at 1000 units a second give 400
        // and then 640.
        velocity = Lerp(velocity, (offset - std::exchange(lastOffset, offset)) / seconds, SpeedSmoothing);
    } else {
        Glide(seconds);
    }
    if (Thumb) ShowThumb();
}

void ScrollView::OnDisabled() {
    UiPart::OnDisabled();
    // SendPointer skips components that are not live, so the end of the drag might never arrive
    // and the view would stay held.
    pointerId.reset();
    velocity = {};
}

void ScrollView::Glide(float seconds) {
    const Vec2 start = Offset(), range = Range();
    if (velocity == Vec2() && Distance(start, glm::clamp(start, Vec2(), range)) < RestingDistance / 2) return;

    const Vec2 moved = start + velocity * seconds, inside = glm::clamp(moved, Vec2(), range);
    const bool isBeyond = moved != inside;
    // Exponential decay makes the fading independent of the frame rate. Beyond an end it runs at
    // 28 per second instead of 3, so that the spring soon wins.
    velocity *= std::exp(-(isBeyond ? 2 * SpringBack : Friction) * seconds);
    if (Length(velocity) < RestingSpeed) velocity = {};
    const Vec2 beyond = ClampLength((moved - inside) * std::exp(-SpringBack * seconds), LongestOvershoot);
    // Snaps to the end once close, as the decay alone would never quite reach it.
    MoveTo(Length(beyond) < RestingDistance ? inside : inside + beyond);
}

void ScrollView::ShowThumb() const {
    const int axis = Vertical;
    const float range = Range()[axis];
    Thumb->Object().SetActive(range > 0);
    if (range <= 0) return;

    const float length = std::max(Viewport().Size()[axis] / Content->Size()[axis], ShortestThumb);
    const float progress = Clamp01(Offset()[axis] / range);
    Vec2 low(0), high(1);
    // Anchors count from the bottom, so a vertical thumb is turned over. A view of 200 on content
    // of 800, scrolled 300 of 600, gives a length of 0.25 and a thumb from 0.375 to 0.625.
    low[axis] = (Vertical ? 1 - progress : progress) * (1 - length);
    high[axis] = low[axis] + length;
    Thumb->SetAnchors(low, high);
}

}  // namespace Platform
