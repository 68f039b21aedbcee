/*
 * Carries the interface through a frame. BeginFrame updates pointers and keys, refreshes the
 * canvases and lets the drag pads follow. Settle runs the overlay's hooks, refreshes the canvases
 * again and then decides who has the mouse. Paint draws the shown nodes and puts the overlay on
 * top. They all share one State, which the static calls reach through Current().
 */
#include "platform/ui/Interface.h"

#include "platform/content/Types.h"
#include "platform/input/Input.h"
#include "platform/system/Application.h"
#include "platform/system/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DragPad.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MouseUse.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Shortcut.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Stick.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/detail/InterfaceState.h"

namespace Platform {

void RegisterUiTypes() {
    Types::Register<UiRect, Canvas, CanvasGroup, Image, Label, Button, Toggle, Slider, ScrollView, Row, Column, Grid,
                    Stick, DragPad, HoldButton, Shortcut, MouseLook, Modal>();
    Types::RegisterAssets<Theme, Bindings>();
    FindNamedColor = Theme::FindColor;
}

Interface::Interface() : state(std::make_unique<State>()) {
    Application::Current().FocusChanged.Add(this, &Interface::OnFocusChanged);
}

// The event holds a pointer to this object, which must not outlive it.
Interface::~Interface() {
    Application::Current().FocusChanged.RemoveAll(this);
}

// The tree visits hits from back to front, so the list is turned round.
std::vector<Ref<SceneObject>> Interface::HitsAt(Vec2 pixel) {
    std::vector<Ref<SceneObject>> hits;
    Tree::Current().ForEachHit(pixel, [&](SceneObject& hit) { hits.emplace_back(hit); });
    std::ranges::reverse(hits);
    return hits;
}

std::span<const Pointer> Interface::Pointers() {
    return Current().state->Pointers.Pointers();
}

// Ids from 1001 up belong to keys; the mouse, 1000, and the fingers below it are looked up among
// the pointers.
const Pointer* Interface::FindPointer(int id) {
    const State& state = *Current().state;
    return id >= Pointer::FirstKeyId ? state.Keys.Find(id) : state.Pointers.Find(id);
}

void Interface::LayOutNow() {
    Tree::NoteResize();
    Tree::Current().Refresh();
}

int Interface::LayoutCount() const {
    return state->Canvases.LayoutCount();
}

void Interface::BeginFrame() {
    state->Pointers.Update([&](Vec2 pixel) { return state->Overlay.Covers(pixel); });
    state->Keys.Update(state->Overlay.IsTyping());
    state->Canvases.Refresh();
    for (DragPad* pad : state->Canvases.Pads()) pad->Follow();
}

void Interface::Settle() {
    state->Overlay.RunHooks();
    state->Canvases.Refresh();
    UpdateMouseCapture();
}

// A lift may go unreported while another window has the focus, so whatever is held ends here.
// Gaining focus needs no work.
void Interface::OnFocusChanged(bool focused) {
    if (focused) return;
    state->Pointers.CancelAll();
    state->Keys.ReleaseAll();
}

void Interface::UpdateMouseCapture() {
    const bool captures = state->Canvases.HasMouseLook() && state->Canvases.Modals().empty() &&
                          !state->Overlay.HasWindows() && !state->Keys.IsFreeingMouse();
    // The exchange stores the new state and compares the old one, so Input hears of changes and
    // not of every frame.
    if (std::exchange(state->CapturesMouse, captures) != captures) Input::CaptureMouse(captures);
}

int Interface::Paint(glm::ivec2 targetSize) {
    Painter& painter = state->Brush ? *state->Brush : state->Brush.emplace();
    // Taken from the widths alone, so the target needs the proportions of the screen. A target
    // 2000 wide for a screen of 1000 gives 2.
    const float multiple = targetSize.x / Screen::Size().x;
    const Affine toTarget = Affine::ScaleAbout({}, multiple);
    const float usualScale = Canvas::Scale() * multiple;

    painter.Begin(targetSize);
    state->Canvases.ForEachShown([&](const Tree::Node& node, const Tree::Look& look) {
        if (node.GraphicCount == 0) return;
        const Rect rect = node.Area->LocalRect();
        // Applied from right to left: the object's matrix leads to screen pixels, the squeeze acts
        // there, and the multiple comes last. The clip is in screen pixels already and needs just
        // the multiple.
        painter.SetSpace(toTarget * look.Squeeze * Affine::Of(node.Area->Object().Matrix()), usualScale);
        painter.SetClip({look.Clip.Position * multiple, look.Clip.Size * multiple});
        for (const Graphic* graphic : state->Canvases.GraphicsOf(node)) {
            const float alpha = look.Alpha * graphic->Fade();
            painter.SetTint({look.Brightness, look.Brightness, look.Brightness, alpha});
            if (alpha > 0) Guarded(graphic, [&] { graphic->Draw(painter, rect); });
        }
    });
    state->Overlay.Paint(painter, multiple);
    return painter.End();
}

}  // namespace Platform
