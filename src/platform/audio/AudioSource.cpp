/*
 * Turns play, pause, stop and seek calls into entries of the list of sounds that Audio owns. No
 * voice is started here: an entry only says what should be heard, and Audio::Settle later lends
 * voices and erases entries that were cut.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"

namespace Platform {

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("Clip", &AudioSource::Clip);
    fields.Add("Volume", &AudioSource::Volume);
    fields.Add("Pitch", &AudioSource::Pitch);
    fields.Add("Loop", &AudioSource::Loop);
    fields.Add("Muted", &AudioSource::Muted);
    fields.Add("PlayOnEnable", &AudioSource::PlayOnEnable);
    fields.Add("Spatial", &AudioSource::Spatial);
    fields.Add("MinDistance", &AudioSource::MinDistance);
    fields.Add("MaxDistance", &AudioSource::MaxDistance);
    fields.Add("Priority", &AudioSource::Priority);
    fields.Add("Group", &AudioSource::Group);
    fields.Watch("playing", &AudioSource::IsPlaying);
    fields.Watch("time", &AudioSource::PlayTime, &AudioSource::Seek);
    fields.Method("Play", &AudioSource::Play);
    fields.Method("PlayOnce", &AudioSource::PlayClipOnce);
    fields.Method("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnabled() {
    if (PlayOnEnable) Play();
}

void AudioSource::PlayAfter(float realSeconds) {
    if (!IsLive() || !Clip) return;
    Audio& audio = Audio::Current();
    Audio::Sound* current = audio.MainSoundOf(*this);
    // On a paused source with a main sound this only resumes it, and the delay is ignored. A
    // source that was not paused starts over.
    if (std::exchange(paused, false) && current) return;
    if (current) audio.Cut(*current);
    // The position set by Seek serves one start only; the next begins at 0 again.
    audio.sounds.push_back({.Source = this, .Clip = Clip, .Delay = realSeconds, .Time = std::exchange(startTime, 0)});
}

void AudioSource::PlayOnce(const Asset<AudioClip>& clip, float volume) {
    if (!IsLive() || !clip) return;
    std::vector<Audio::Sound>& sounds = Audio::Current().sounds;
    // A pause that holds nothing back is over, or one-shots would pile up unheard.
    if (paused) paused = std::ranges::count(sounds, this, &Audio::Sound::Source) > 0;
    sounds.push_back({.Source = this, .Clip = clip, .OneShot = true, .Volume = volume});
}

void AudioSource::Stop() {
    for (Audio::Sound& sound : Audio::Current().sounds) {
        // Cut only clears the entry's Source and leaves the list as it is, so it may be called
        // within this loop.
        if (sound.Source == this) Audio::Current().Cut(sound);
    }
    paused = false;
    startTime = 0;
}

bool AudioSource::IsPlaying() const {
    return !paused && std::ranges::any_of(Audio::Current().sounds, [&](const Audio::Sound& sound) {
        // A sound whose clip was exchanged stays listed until Settle cuts it, but no longer
        // counts.
        return sound.Source == this && !sound.IsReplaced();
    });
}

float AudioSource::PlayTime() const {
    const Audio::Sound* sound = Audio::Current().MainSoundOf(*this);
    return sound ? sound->Time : startTime;
}

void AudioSource::Seek(float seconds) {
    // With a clip of 2 s, 5 becomes 2 and -1 becomes 0.
    const float time = Clip ? Clamp(seconds, 0, Clip->Length()) : 0;
    if (Audio::Sound* sound = Audio::Current().MainSoundOf(*this)) {
        // A running voice is only ever given a new mix, not a new time. Taking it away makes
        // LendVoices start another at the new place.
        Audio::Current().Silence(*sound);
        sound->Time = time;
    } else {
        startTime = time;
    }
}

}  // namespace Platform
