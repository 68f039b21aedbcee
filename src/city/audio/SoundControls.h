#pragma once

#include "city/audio/SoundManager.h"

namespace Platform {
class Slider;
}

// The three small components that tie a settings screen to the sound manager.
namespace Game {

/// Beside a toggle, whose OnChange calls ToggleAction. The toggle is on while its channel can be heard.
class SoundButtonToggle final : public Component {
public:
    SoundManager::SoundType Channel = SoundManager::SoundType::Sound;  ///< "Type" in content
    Ref<Slider> ValueSlider;                                           ///< optional; of the same channel

    static void Describe(Fields<SoundButtonToggle>& fields);

    void ToggleAction(bool isChecked);

private:
    void OnCreated() override;
    void OnStart() override;
    void Show(float volume);

    bool showing = false;  ///< the toggle is being set from here, not by the player
};

/// Beside a slider, which it starts at its channel's volume.
class SoundSliderController final : public Component {
public:
    SoundManager::SoundType SoundType = SoundManager::SoundType::Sound;

    static void Describe(Fields<SoundSliderController>& fields);

private:
    void OnCreated() override;
};

/// What the volume sliders call.
class LocalSoundManager final : public Component {
public:
    static void Describe(Fields<LocalSoundManager>& fields);

    void SetSoundVolume(float value) { SoundManager::Instance()->SetSoundValue(value); }
    void SetMusicVolume(float value) { SoundManager::Instance()->SetMusicValue(value); }

private:
    void OnStart() override;
};

}  // namespace Game
