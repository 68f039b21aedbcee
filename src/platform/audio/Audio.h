#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundOutput.h"
#include "platform/core/Hash.h"
#include "platform/core/Sole.h"
#include "platform/scene/Service.h"

namespace Platform {

class AudioListener;
class AudioSource;
class Voices;

void RegisterAudioTypes();

/// Keeps the clock of every sound, and lends the few real voices to those that matter most.
class Audio final : public Sole<Audio>, public Service {
public:
    static constexpr int VoiceCount = 32;
    static constexpr int LoopbackRate = 44100;  ///< Hz

    /// Without a device it says so, once, and runs silent.
    explicit Audio(SoundOutput output);
    ~Audio() override;

    /// Scales every source of that group. Groups start at 1; the empty name scales all sources.
    static void SetGroupVolume(std::string_view group, float volume);
    static float GroupVolume(std::string_view group);

    /// For as long as the application is in the background.
    void SetSuspended(bool suspended);

    /// With loopback output: what has been played since the last call, as (left, right).
    std::vector<Vec2> TakeRendered() { return std::exchange(rendered, {}); }

    void BeginFrame() override;
    void Settle() override;

private:
    friend class AudioListener;
    friend class AudioSource;

    static constexpr int NoVoice = -1;

    struct Sound {
        AudioSource* Source;  ///< null once it has ended; a source ends its sounds when it is disabled
        Asset<AudioClip> Clip;
        bool OneShot = false;
        float Volume = 1;
        float Delay = 0;  ///< s until it starts
        float Time = 0;   ///< s into the clip
        int Voice = NoVoice;
        float Gain = 0;  ///< as heard this frame

        bool Loops() const;
        bool IsReplaced() const;
    };

    Sound* MainSoundOf(const AudioSource& source);
    void Advance(Sound& sound, float seconds);
    /// Takes its voice away; its clock runs on.
    void Silence(Sound& sound);
    void Cut(Sound& sound);
    float GainOf(const Sound& sound, const Pose& ears) const;
    void LendVoices(const Pose& ears);

    std::unique_ptr<Voices> voices;  ///< none when it runs silent
    std::vector<Sound> sounds;
    std::vector<Sound*> audible;
    std::vector<AudioListener*> listeners;
    TextMap<float> groupVolumes;
    std::vector<Vec2> rendered;
};

}  // namespace Platform
