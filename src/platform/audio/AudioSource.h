#pragma once

#include "platform/audio/AudioClip.h"

namespace Platform {

/// Plays one clip, and any number of one-shots over it. Sounds run on real time, and their clocks advance whether or
/// not anyone can hear them. Only a live source plays: switching it off stops it.
class AudioSource final : public Component {
public:
    Asset<AudioClip> Clip;  ///< setting another stops the one that plays
    float Volume = 1;       ///< 0..1
    float Pitch = 1;        ///< times the clip's own speed
    bool Loop = false;
    bool Muted = false;
    bool PlayOnEnable = false;
    bool Spatial = false;    ///< heard from its place in the world, rather than in the head
    float MinDistance = 3;   ///< m; no louder than here
    float MaxDistance = 60;  ///< m; silent from here on
    int Priority = 0;        ///< when voices are short, a higher one wins over any lower one that is louder
    std::string Group;       ///< see Audio::SetGroupVolume

    static void Describe(Fields<AudioSource>& fields);

    /// From the start, or from where Seek has put it while it was stopped.
    void Play() { PlayAfter(0); }
    /// Counts as playing while it waits.
    void PlayAfter(float realSeconds);
    /// Overlaps whatever else plays.
    void PlayOnce(const Asset<AudioClip>& clip, float volume = 1);

    /// The one-shots too.
    void Stop();
    void Pause() { paused = true; }
    void Resume() { paused = false; }

    /// The clip or any one-shot. A paused source is not playing.
    bool IsPlaying() const;

    /// Seconds into the clip.
    float PlayTime() const;
    void Seek(float seconds);

private:
    friend class Audio;

    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

    void PlayClipOnce() { PlayOnce(Clip); }

    bool paused = false;
    float startTime = 0;  ///< s; where the next Play begins
};

}  // namespace Platform
