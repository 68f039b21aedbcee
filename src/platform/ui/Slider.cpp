/*
 * Keeps a number between min and max and mirrors it in the anchors of Fill and Knob. A press or
 * drag becomes a fraction of the track, and SetFraction passes that to SetValue, where Allowed
 * limits it. Only a real change is stored, shown and then announced, through OnChange first and
 * Changed second. Enabling shows the value again without announcing it.
 */
#include "platform/ui/Slider.h"

namespace Platform {

void Slider::Describe(Fields<Slider>& fields) {
    fields.Extends<Control>();
    fields.Add("Min", &Slider::min);
    fields.Add("Max", &Slider::max);
    fields.Add("Value", &Slider::Value, [](Slider& slider, float wanted) {
        // Being loaded or copied is no change.
        slider.Object().IsTemplate() ? void(slider.value = wanted) : slider.SetValue(wanted);
    });
    fields.Add("WholeNumbers", &Slider::WholeNumbers);
    fields.Add("Vertical", &Slider::Vertical);
    fields.Add("Fill", &Slider::Fill);
    fields.Add("Knob", &Slider::Knob);
    fields.Add("OnChange", &Slider::OnChange);
    fields.Method("SetValue", &Slider::SetValue);
}

void Slider::AfterLoad() {
    // Allowed clamps between these two, which needs them in order.
    if (min > max) throw Error("Min is above Max");
    // A value written into a template was stored unchecked, so it is brought into the range here.
    value = Allowed(value);
}

float Slider::Allowed(float wanted) const {
    // NaN equals nothing, itself included, so letting it through would make each later SetValue
    // look like a change.
    return std::isnan(wanted) ? min : Clamp(WholeNumbers ? Round(wanted) : wanted, min, max);
}

void Slider::SetValue(float wanted) {
    const float allowed = Allowed(wanted);
    if (value == allowed) return;
    value = allowed;
    Show();
    OnChange(WholeNumbers ? Data(RoundToInt(allowed)) : Data(allowed));
    Changed(allowed);
}

void Slider::SetRange(float lowest, float highest) {
    min = lowest;
    max = highest;
    SetValue(value);
    // SetValue returns early when the number still fits, yet its fraction may differ: 5 is at 0.5
    // of 0..10 but at 0.25 of 0..20.
    Show();
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!IsUsable()) return;
    // Anchors are fractions of the parent's rectangle, so the parent of the moving part is the
    // track to measure against.
    const Ref<UiRect> moving = Knob ? Knob : Fill;
    const UiRect& track = moving ? UiRect::Of(*moving->Object().Parent()) : Area();
    const Rect rect = track.LocalRect();
    // As an index, Vertical picks x when false and y when true.
    SetFraction(InverseLerp(rect.Position[Vertical], rect.Max()[Vertical], track.ToLocal(pointer.Position)[Vertical]));
}

void Slider::OnEnabled() {
    Control::OnEnabled();
    Show();
}

void Slider::Show() const {
    const auto span = [&](UiRect& part, float from, float to) {
        Vec2 low = part.AnchorMin(), high = part.AnchorMax();
        low[Vertical] = from;
        high[Vertical] = to;
        part.SetAnchors(low, high);
    };
    if (Fill) span(*Fill, 0, Fraction());
    if (Knob) span(*Knob, Fraction(), Fraction());
}

}  // namespace Platform
