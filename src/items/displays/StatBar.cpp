/*
 * Draws a stat as the fill of a slider and signals changes with an animated blink. The base class
 * keeps the values and calls UpdateDisplayValue, while OnChanged starts the blink. A blink needs
 * an animator with an image beside it, and one that cannot play yet waits in delayedBlink for
 * OnEnabled.
 */
#include "items/displays/StatBar.h"

#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace Game::Character {

void StatBar::Describe(Fields<StatBar>& fields) {
    fields.Extends<CharacterStatDisplay>();
    fields.Add("DoSetColor", &StatBar::DoSetColor);
    fields.Add("BarColor", &StatBar::BarColor);
    fields.Add("fillAmountPercent", &StatBar::fillAmountPercent);
    fields.Add("DoBlink", &StatBar::DoBlink);
    fields.Add("BlinkingAnimator", &StatBar::BlinkingAnimator);
}

Ref<Slider> StatBar::Slider() const {
    return Get<Platform::Slider>();
}

void StatBar::OnCreated() {
    CharacterStatDisplay::OnCreated();
    if (!Slider()) {
        Log::Error("Can't find Slider");
        SetEnabled(false);
        return;
    }
    if (DoSetColor) ColorFill();
    // The call also looks up the animator, so when the message is chosen, a set BlinkingAnimator
    // means that just the image is missing.
    if (!BlinkingImage()) Log::Error("Can't find {}", BlinkingAnimator ? "blinkingImage" : "blinkingAnimator");
}

void StatBar::ColorFill() {
    const Ref<UiRect> fill = Slider()->Fill;
    if (!fill) {
        Log::Error("Can't set the color because fillRect is null");
    } else if (const Ref<Image> image = fill->Get<Image>()) {
        image->Color = BarColor;
    } else {
        Log::Error("Can't set the color because can't find Image");
    }
}

Ref<Image> StatBar::BlinkingImage() {
    // Once found, the animator is kept; until then each call searches again.
    if (!BlinkingAnimator) BlinkingAnimator = GetInChildren<Animator>();
    return BlinkingAnimator ? BlinkingAnimator->Get<Image>() : nullptr;
}

void StatBar::OnEnabled() {
    // The flag is set only after Blink has found the animator, so it needs no test here. Several
    // blinks asked for while hidden play as one.
    if (std::exchange(delayedBlink, false)) BlinkingAnimator->SetTrigger("Blink");
}

void StatBar::UpdateDisplayValue() {
    // With current 30, max 120 and fillAmountPercent 0.8 the slider gets 0.8 * 0.25 = 0.2. A
    // maximum of 0 gives an empty bar instead of a division by zero.
    if (const auto slider = Slider()) slider->SetValue(max > 0 ? fillAmountPercent * Clamp01(current / max) : 0);
}

void StatBar::OnChanged(float /*amount*/) {
    if (DoBlink) Blink(BarColor);
}

void StatBar::Blink(Color blinkingColor) {
    const Ref<Image> image = BlinkingImage();
    if (!image) return;
    // The colour is set even while the bar is hidden, so a delayed blink shows the last one asked
    // for.
    if (DoSetColor) image->Color = blinkingColor;
    if (IsLive()) {
        BlinkingAnimator->SetTrigger("Blink");
    } else {
        delayedBlink = true;
    }
}

}  // namespace Game::Character
