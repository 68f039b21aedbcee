/*
 * Sets an audio source's volume from its sound channel, its own share and its own mute. Channel
 * changes and mute changes both end in Apply, the one place that writes the volume.
 */
#include "city/audio/BaseSoundController.h"

#include "city/audio/SoundManager.h"
#include "platform/audio/AudioSource.h"

namespace Game {

void BaseSoundController::Describe(Fields<BaseSoundController>& fields) {
    fields.Add("VolumeEffect", &BaseSoundController::VolumeEffect);
    fields.Add("IsInGameSound", &BaseSoundController::IsInGameSound);
    fields.Add("IsMusicPlayer", &BaseSoundController::IsMusicPlayer);
    fields.Watch("mute", &BaseSoundController::Mute, &BaseSoundController::SetMute);
}

void BaseSoundController::OnCreated() {
    audioSource = Get<AudioSource>();
    if (!audioSource) return;

    using enum SoundManager::SoundType;
    // Music wins if both flags are set. They are read only here, so changing them later does not
    // move the source to another channel.
    const SoundManager::SoundType channel = IsMusicPlayer ? Music : IsInGameSound ? GameSound : Sound;
    OnVolumeChanged(SoundManager::Instance()->GetValueByType(channel));
    SoundManager::Instance()->AddValueChangeByType(channel, {this, &BaseSoundController::OnVolumeChanged});
}

void BaseSoundController::SetMute(bool muted) {
    localMuted = muted;
    Apply();
}

void BaseSoundController::OnVolumeChanged(float channelVolume) {
    // Kept up to date even while muted, so unmuting brings back the current level: a share of 0.5
    // on a channel at 0.8 gives 0.4.
    volumeValue = VolumeEffect * channelVolume;
    Apply();
}

void BaseSoundController::Apply() {
    if (audioSource) audioSource->Volume = localMuted ? 0 : volumeValue;
}

}  // namespace Game
