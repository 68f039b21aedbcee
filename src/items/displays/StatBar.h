#pragma once

#include "items/displays/CharacterStatDisplay.h"

namespace Platform {
class Animator;
class Image;
class Slider;
}  // namespace Platform

namespace Game::Character {

/// Shows a stat on the slider of its object, and blinks when it is changed.
class StatBar final : public CharacterStatDisplay {
public:
    bool DoSetColor = false;  ///< the fill and the blink take their colours from code
    Color BarColor = White;
    float fillAmountPercent = 1;  ///< the part of the slider that a full value fills
    bool DoBlink = true;
    Ref<Animator> BlinkingAnimator;  ///< shows the image beside it at "Blink"; found below if unset

    static void Describe(Fields<StatBar>& fields);

    Ref<Platform::Slider> Slider() const;

    void UpdateDisplayValue() override;
    void OnChanged(float amount) override;

    /// One that is asked for while the bar is hidden plays when it is next shown.
    void Blink(Color blinkingColor);
    void BlinkRed() { Blink({1, 0, 0, 1}); }
    void BlinkGreen() { Blink({0, 1, 0, 1}); }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void ColorFill();
    Ref<Image> BlinkingImage();

    bool delayedBlink = false;
};

}  // namespace Game::Character
