/*
 * Keeps toggles and sliders in step with the volumes in SoundManager. A toggle redraws itself
 * whenever its channel announces a volume, and its own clicks go back through SetValueByType; the
 * showing flag keeps the two directions apart. Sliders get their starting value here and report
 * later ones through LocalSoundManager.
 */
#include "city/audio/SoundControls.h"

#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace Game {
namespace {

constexpr float VolumeWhenSwitchedOn = 0.5f;

}  // namespace

void SoundButtonToggle::Describe(Fields<SoundButtonToggle>& fields) {
    fields.Add("Type", &SoundButtonToggle::Channel);
    fields.Add("ValueSlider", &SoundButtonToggle::ValueSlider);
    fields.Method("ToggleAction", &SoundButtonToggle::ToggleAction);
}

void SoundButtonToggle::OnCreated() {
    SoundManager::Instance()->AddValueChangeByType(Channel, {this, &SoundButtonToggle::Show});
}

void SoundButtonToggle::OnStart() {
    // The subscription tells of changes, so the volume chosen earlier has to be read once here.
    Show(SoundManager::Instance()->GetValueByType(Channel));
}

void SoundButtonToggle::Show(float volume) {
    // The toggle makes its calls for this write too, and they must not change the volume that it only shows.
    Toggle& toggle = Require<Toggle>();
    showing = true;
    toggle.SetOn(volume > 0);
    showing = false;
}

void SoundButtonToggle::ToggleAction(bool isChecked) {
    if (showing) return;
    const float current = SoundManager::Instance()->GetValueByType(Channel);
    // Switching off stores 0 and does not remember the old volume: 0.8 switched off and on again
    // comes back as 0.5. Switching on leaves a volume already above 0 alone.
    const float volume = !isChecked ? 0 : current > 0 ? current : VolumeWhenSwitchedOn;
    SoundManager::Instance()->SetValueByType(volume, Channel);
    // The slider is moved only when it disagrees with the toggle about being above 0.
    if (ValueSlider && (ValueSlider->Value() > 0) != isChecked) ValueSlider->SetValue(volume);
}

void SoundSliderController::Describe(Fields<SoundSliderController>& fields) {
    fields.Add("SoundType", &SoundSliderController::SoundType);
}

void SoundSliderController::OnCreated() {
    Require<Slider>().SetValue(SoundManager::Instance()->GetValueByType(SoundType));
}

void LocalSoundManager::Describe(Fields<LocalSoundManager>& fields) {
    fields.Method("SetSoundVolume", &LocalSoundManager::SetSoundVolume);
    fields.Method("SetMusicVolume", &LocalSoundManager::SetMusicVolume);
    fields.Watch("soundVolume", [](LocalSoundManager&) { return SoundManager::Instance()->GetSoundValue(); });
    fields.Watch("musicVolume", [](LocalSoundManager&) { return SoundManager::Instance()->GetMusicValue(); });
}

void LocalSoundManager::OnStart() {
    // Setting a volume to itself is not idle: the setters announce even an unchanged value to the
    // listeners.
    SetSoundVolume(SoundManager::Instance()->GetSoundValue());
    SetMusicVolume(SoundManager::Instance()->GetMusicValue());
}

}  // namespace Game
