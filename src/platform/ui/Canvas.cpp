/*
 * Stretches its object over the screen, and is in the current Tree while enabled. Enabling fits it
 * first, so that it already has its size when it is added.
 */
#include "platform/ui/Canvas.h"

#include "platform/system/Screen.h"
#include "platform/ui/detail/Tree.h"

namespace Platform {

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("Order", &Canvas::Order, &Canvas::SetOrder);
    fields.Add("ClickSound", &Canvas::ClickSound);
}

float Canvas::Scale() {
    // The smaller ratio lets the whole reference fit: 1280 by 1024 pixels give min(0.67, 0.95),
    // and so 1920 by 1536 units.
    const Vec2 ratio = Screen::Size() / ReferenceSize;
    return std::min(ratio.x, ratio.y);
}

void Canvas::SetOrder(int value) {
    order = value;
    if (IsLive()) Tree::NoteChange();
}

void Canvas::FitScreen() {
    const Ref<SceneObject> parent = Object().Parent();
    Object().SetWorldPose({Vec3(Screen::Size() / 2.f, 0), NoRotation});
    // Divides out the parent's scale, so that the world scale comes to Scale() under any parent.
    Object().SetLocalScale(Scale() / (parent ? parent->WorldScale() : One));
    Area().SetAnchor(Anchor::Center);
    Area().SetSizeDelta(Screen::Size() / Scale());
}

void Canvas::OnEnabled() {
    UiPart::OnEnabled();
    FitScreen();
    Tree::Current().Add(*this);
}

void Canvas::OnDisabled() {
    UiPart::OnDisabled();
    Tree::Current().Remove(*this);
}

}  // namespace Platform
