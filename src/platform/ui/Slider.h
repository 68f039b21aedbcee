#pragma once

#include "platform/ui/Control.h"

namespace Platform {

/// A number in a range. One that is only a gauge has Interactable and Feedback off.
class Slider final : public Control, public DragHandler {
public:
    Ref<UiRect> Fill;  ///< optional; stretched over its parent up to the value
    Ref<UiRect> Knob;  ///< optional; anchored at the value along its parent
    bool Vertical = false;
    bool WholeNumbers = false;
    Calls OnChange;
    Event<float> Changed;

    Slider() { PressedScale = 1; }
    static void Describe(Fields<Slider>& fields);
    void AfterLoad();

    float Value() const { return value; }
    /// Keeps it within the range, and makes its calls if this is a change.
    void SetValue(float wanted);

    float Min() const { return min; }
    float Max() const { return max; }
    void SetRange(float lowest, float highest);

    /// The value as 0..1 of the range.
    float Fraction() const { return InverseLerp(min, max, value); }
    void SetFraction(float fraction) { SetValue(Lerp(min, max, fraction)); }

    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

private:
    void OnEnabled() override;
    float Allowed(float wanted) const;
    void Show() const;

    float min = 0, max = 1, value = 0;
};

}  // namespace Platform
