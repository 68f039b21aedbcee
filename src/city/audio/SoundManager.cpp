/*
 * Holds the two chosen volumes, announces each change to the channels' listeners and stores it in
 * the profile. A mute acts only on what listeners are told: they get 0, while the chosen volume is
 * kept and stored as it is. Changing a mute therefore runs the volume's setter again with the same
 * value, which announces what can now be heard.
 */
#include "city/audio/SoundManager.h"

#include "foundation/profile/BaseProfile.h"
#include "platform/audio/AudioSource.h"

namespace Game::Managers {

// A damaged save must not deafen anyone.
SoundManager::SoundManager()
    : soundValue(Clamp01(BaseProfile::SoundVolume())), musicValue(Clamp01(BaseProfile::MusicVolume())) {}

void SoundManager::SetSoundValue(float value) {
    // One value feeds two channels with separate mutes. At 0.6 with only gameSoundMuted set,
    // SoundChanged gets 0.6 and GameSoundChanged gets 0.
    SoundChanged(soundMuted ? 0 : value);
    GameSoundChanged(gameSoundMuted ? 0 : value);
    soundValue = value;
    BaseProfile::SetSoundVolume(value);
}

void SoundManager::SetMusicValue(float value) {
    MusicChanged(musicMuted ? 0 : value);
    musicValue = value;
    BaseProfile::SetMusicVolume(value);
}

void SoundManager::SetValueByType(float value, SoundType type) {
    // GameSound has no volume of its own, so it lands in SetSoundValue together with Sound.
    type == SoundType::Music ? SetMusicValue(value) : SetSoundValue(value);
}

void SoundManager::SetSoundMuted(bool muted) {
    soundMuted = muted;
    SetSoundValue(soundValue);
}

void SoundManager::SetGameSoundMuted(bool muted) {
    gameSoundMuted = muted;
    SetSoundValue(soundValue);
}

void SoundManager::SetMusicMuted(bool muted) {
    musicMuted = muted;
    SetMusicValue(musicValue);
}

void SoundManager::AddValueChangeByType(SoundType type, ValueChanged listener) {
    switch (type) {
        case SoundType::Sound: return SoundChanged.Add(std::move(listener));
        case SoundType::Music: return MusicChanged.Add(std::move(listener));
        case SoundType::GameSound: return GameSoundChanged.Add(std::move(listener));
    }
}

void SoundManager::PlaySoundAtPosition(const Asset<AudioClip>& clip, Vec3 position, SoundType type) {
    if (!clip) return;
    SceneObject& emitter = SceneObject::Create("OneShot");
    emitter.SetPosition(position);
    AudioSource& source = emitter.Add<AudioSource>();
    source.Spatial = true;
    source.PlayOnce(clip, Instance()->GetValueByType(type));
    // The object was made for this one sound, so it goes when the clip's length has passed.
    emitter.DestroyAfter(clip->Length());
}

}  // namespace Game::Managers
