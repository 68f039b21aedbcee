#include "platform/render/effects/MovingDrawable.h"

#include "platform/render/detail/Roster.h"

namespace Platform {
namespace {

Roster<MovingDrawable> awake;

}  // namespace

void MovingDrawable::AdvanceAll(float seconds) {
    // Backwards, because one that rests hands its place to the last.
    for (size_t i = awake.Members().size(); i-- > 0;) {
        MovingDrawable& member = *awake.Members()[i];
        if (!member.Advance(seconds)) awake.Remove(member);
    }
}

void MovingDrawable::Wake() {
    if (IsLive()) awake.Add(*this);
}

void MovingDrawable::OnEnabled() {
    Drawable::OnEnabled();
    Wake();
}

void MovingDrawable::OnDisabled() {
    Drawable::OnDisabled();
    awake.Remove(*this);
}

}  // namespace Platform
