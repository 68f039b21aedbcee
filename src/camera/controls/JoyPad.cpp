/*
 * Turns one finger into values for two virtual axes, and lets a button borrow such a pad for as
 * long as it is pressed. A press stores the pointer's id and where the parts rested; frames then
 * move the parts, read a value and write the axes. Release, disabling and a change of focus share
 * one reset, which puts the parts back, drops the id and zeroes the axes. LookControlsSwitcher
 * enables its pad before handing it the press, and ends the hold by disabling it.
 */
#include "camera/controls/JoyPad.h"

#include "platform/system/Screen.h"
#include "platform/ui/DragPad.h"
#include "platform/ui/Interface.h"
#include "platform/ui/UiRect.h"

namespace Game::Character {

void JoyPad::Describe(Fields<JoyPad>& fields) {
    fields.Add("Thumb", &JoyPad::Thumb);
    fields.Add("Base", &JoyPad::Base);
    fields.Add("MovementRange", &JoyPad::MovementRange);
    fields.Add("AxesToUse", &JoyPad::AxesToUse);
    fields.Add("HorizontalAxisName", &JoyPad::HorizontalAxisName);
    fields.Add("VerticalAxisName", &JoyPad::VerticalAxisName);
    fields.Add("PadControlStyle", &JoyPad::PadControlStyle);
    fields.Add("UseJoy", &JoyPad::UseJoy);
    fields.Add("UsePad", &JoyPad::UsePad);
    fields.Add("JoySensitivity", &JoyPad::JoySensitivity);
    fields.Add("JoySensitivityLimit", &JoyPad::JoySensitivityLimit);
    fields.Add("Multipler", &JoyPad::Multipler);
    fields.Watch("dragging", [](JoyPad& self) { return self.id.has_value(); });
}

Vec2 JoyPad::UsedAxes() const {
    return Vec2(AxesToUse != AxisOption::OnlyVertical, AxesToUse != AxisOption::OnlyHorizontal);
}

void JoyPad::OnEnabled() {
    if (UsedAxes().x > 0) horizontalVirtualAxis.Register(HorizontalAxisName);
    if (UsedAxes().y > 0) verticalVirtualAxis.Register(VerticalAxisName);
}

void JoyPad::OnDisabled() {
    // The reset comes first, so that zero is written while the axes are still registered.
    ResetJoyPad();
    horizontalVirtualAxis.Remove();
    verticalVirtualAxis.Remove();
}

void JoyPad::OnPointerDown(const Pointer& pointer) {
    if (id) return;
    id = pointer.Id;
    thumbStartPosition = Thumb->AnchoredPosition();
    baseStartPosition = Base->AnchoredPosition();
    previousTouchPos = pointer.Position;
    // Read before the thumb moves below: Absolute measures from where it rested, and after the
    // move that would be the finger's own position.
    onDownPosition = PadControlStyle == ControlStyle::Absolute ? Vec2(Thumb->Position()) : pointer.Position;
    Base->Object().SetPosition({pointer.Position, 0});
    Thumb->Object().SetPosition({pointer.Position, 0});
}

void JoyPad::OnPointerUp(const Pointer& pointer) {
    if (id == pointer.Id) ResetJoyPad();
}

void JoyPad::ResetJoyPad() {
    ResetJoypadPosition();
    id.reset();
    UpdateVirtualAxes({});
}

void JoyPad::ResetJoypadPosition() {
    if (Base && baseStartPosition) Base->SetAnchoredPosition(*baseStartPosition);
    if (Thumb && thumbStartPosition) Thumb->SetAnchoredPosition(*thumbStartPosition);
}

void JoyPad::OnFrame() {
    if (!id || (!UseJoy && !UsePad)) return;
    // A key that stands in for a finger has no place to follow.
    const Pointer* pointer = Interface::FindPointer(*id);
    if (!pointer) return UpdateVirtualAxes({});

    const Vec2 deflection = MoveThumb(pointer->Position);
    Vec2 value = UsePad ? PadValue(pointer->Position) : Vec2();
    // The stick counts only when the pad gives exactly zero. JoySensitivity scales the stick
    // alone, Multipler both.
    if (UseJoy && value == Vec2()) value = GetJoyValue(deflection) * JoySensitivity;
    UpdateVirtualAxes(value * Multipler);
}

Vec2 JoyPad::MoveThumb(Vec2 finger) {
    const float pixelsPerUnit = Object().WorldScale().x;
    const float range = static_cast<float>(MovementRange) * pixelsPerUnit;
    const Vec2 deflection = (finger - Vec2(Base->Position())) * UsedAxes();
    const Vec2 thumb = Vec2(Base->Position()) + deflection;
    // Past the range the base is pulled along behind the thumb: with a range of 100 pixels, a base
    // at x 500 and a finger at 650, the thumb goes to 650 and the base to 550.
    const Vec2 base = thumb - ClampLength(deflection, range);
    Base->Object().SetPosition(
        {Clamp(base.x, range, Screen::Size().x - range), Clamp(base.y, range, Screen::Size().y - range), 0});
    Thumb->Object().SetPosition({thumb, 0});
    return deflection / pixelsPerUnit;
}

Vec2 JoyPad::PadValue(Vec2 finger) {
    // The exchange also stores this position for the next call, so a second call in one frame
    // would see no motion.
    const Vec2 motion = finger - std::exchange(previousTouchPos, finger);
    switch (PadControlStyle) {
        case ControlStyle::Look: return motion / std::max(Screen::Size().x, Screen::Size().y);
        case ControlStyle::Swipe: return Normalized(motion);
        default: return Normalized(finger - onDownPosition);
    }
}

// Each axis has its own dead zone, and the rest of the range is stretched over 0..1. With a limit
// of 0.2 and a range of 100, 20 units give 0, and 60 give (60 - 20) / (100 - 20) = 0.5. A limit of
// 1 would leave nothing to stretch, so it gives zero.
Vec2 JoyPad::GetJoyValue(Vec2 localThumbPos) const {
    if (JoySensitivityLimit < 0 || JoySensitivityLimit >= 1 || MovementRange <= 0) return {};
    const auto range = static_cast<float>(MovementRange);
    const auto along = [&](float units) {
        return Sign(units) * InverseLerp(JoySensitivityLimit * range, range, std::abs(units));
    };
    return {along(localThumbPos.x), along(localThumbPos.y)};
}

void JoyPad::UpdateVirtualAxes(Vec2 value) {
    horizontalVirtualAxis.Set(value.x);
    verticalVirtualAxis.Set(value.y);
}

void LookControlsSwitcher::Describe(Fields<LookControlsSwitcher>& fields) {
    fields.Add("TouchPad", &LookControlsSwitcher::TouchPad);
    fields.Add("JoyPad", &LookControlsSwitcher::JoyPad);
    fields.Add("InputButtons", &LookControlsSwitcher::InputButtons);
}

void LookControlsSwitcher::OnCreated() {
    if (!TouchPad && Object().Parent()) TouchPad = Object().Parent()->GetInChildren<DragPad>();
    if (!JoyPad) JoyPad = Get<Character::JoyPad>();
    if (TouchPad && JoyPad) return;
    Log::Error("Can't find {}", TouchPad ? "JoyPad" : "TouchPad");
    SetEnabled(false);
}

void LookControlsSwitcher::OnPointerDown(const Pointer& pointer) {
    if (id) return;
    id = pointer.Id;
    TouchPad->SetEnabled(false);
    JoyPad->SetEnabled(true);
    JoyPad->OnPointerDown(pointer);
    for (const std::string& name : InputButtons) VirtualInput::Press(name);
}

void LookControlsSwitcher::OnPointerUp(const Pointer& pointer) {
    if (id == pointer.Id) ResertLookControlsSwitcher();
}

void LookControlsSwitcher::ResertLookControlsSwitcher() {
    // Without a hold nothing may change: disabling and focus changes come here too, and would
    // otherwise switch the pads and release buttons that were not pressed from here.
    if (!std::exchange(id, std::nullopt)) return;
    if (JoyPad) JoyPad->SetEnabled(false);
    if (TouchPad) TouchPad->SetEnabled(true);
    for (const std::string& name : InputButtons) VirtualInput::Release(name);
}

}  // namespace Game::Character
