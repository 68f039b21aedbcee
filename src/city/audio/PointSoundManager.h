#pragma once

#include "city/audio/TypeOfSound.h"
#include "foundation/Single.h"
#include "platform/audio/AudioSource.h"

namespace Game {

/// Plays short sounds at points in the world, each on a pooled emitter, at the volume of the game-sound channel.
class PointSoundManager final : public Component, public Single<PointSoundManager, IfMissing::None> {
public:
    struct AudioClipConfig {
        std::string Name;
        TypeOfSound Type = TypeOfSound::None;
        Asset<AudioClip> Clip;
        float Volume = 1;
        Ref<AudioSource> SpecificPointSound;  ///< optional; an emitter other than the usual one

        static void Describe(Fields<AudioClipConfig>& fields);
    };

    Ref<AudioSource> PointSound;          ///< the template of the usual emitter
    Ref<AudioSource> SamplePointSound3D;  ///< that of Play3DSoundOnPoint
    float Volume = 1;                     ///< these sounds' share of the channel's volume
    std::vector<AudioClipConfig> AudioClips;

    static void Describe(Fields<PointSoundManager>& fields);

    /// Logs an error when there is none.
    static Ref<PointSoundManager> Instance();

    /// Any one of the clips of that kind.
    void PlaySoundAtPoint(Vec3 position, TypeOfSound type);
    /// The last clip of that name.
    void PlaySoundAtPoint(Vec3 position, std::string_view soundName);

    // Without a clip, these do nothing.
    void PlaySoundAtPoint(Vec3 position, const Asset<AudioClip>& clip, float soundVolume = 1);
    void PlayCustomClipAtPoint(Vec3 position, const Asset<AudioClip>& clip, Ref<AudioSource> specificPointSound);
    void Play3DSoundOnPoint(Vec3 position, const Asset<AudioClip>& clip);
    /// At exactly this volume, whatever the channel's.
    void PlaySound(const Asset<AudioClip>& clip, Vec3 position, float volume, Ref<AudioSource> specificPointSound);

private:
    void OnCreated() override;
    void OnVolumeChanged(float channelVolume) { currentVolume = Volume * channelVolume; }
    void Play(const AudioClipConfig& config, Vec3 position);

    float currentVolume = 0;
    RandomStream variety;  ///< of its own, so that adding a clip changes nothing else in a seeded run
};

}  // namespace Game
