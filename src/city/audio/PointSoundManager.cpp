/*
 * Turns a request for a sound at a point into a pooled emitter that plays the clip and goes back
 * to the pool after the clip's length. Requests by kind or by name first pick an entry of
 * AudioClips and pass through Play; the others bring their own clip, and all of them end in
 * PlaySound. The volume rests on currentVolume, which follows the game-sound channel, so a change
 * reaches later sounds but not emitters already playing.
 */
#include "city/audio/PointSoundManager.h"

#include "city/audio/SoundManager.h"
#include "foundation/pool/PoolManager.h"

namespace Game {

void PointSoundManager::AudioClipConfig::Describe(Fields<AudioClipConfig>& fields) {
    fields.Add("Name", &AudioClipConfig::Name);
    fields.Add("Type", &AudioClipConfig::Type);
    fields.Add("Clip", &AudioClipConfig::Clip);
    fields.Add("Volume", &AudioClipConfig::Volume);
    fields.Add("SpecificPointSound", &AudioClipConfig::SpecificPointSound);
}

void PointSoundManager::Describe(Fields<PointSoundManager>& fields) {
    fields.Add("PointSound", &PointSoundManager::PointSound);
    fields.Add("SamplePointSound3D", &PointSoundManager::SamplePointSound3D);
    fields.Add("Volume", &PointSoundManager::Volume);
    fields.Add("AudioClips", &PointSoundManager::AudioClips);
    fields.Watch("currentVolume", &PointSoundManager::currentVolume);
}

Ref<PointSoundManager> PointSoundManager::Instance() {
    if (!IfAny()) Log::Error("PointSoundManager is no initialized");
    return IfAny();
}

void PointSoundManager::OnCreated() {
    BecomeInstance();
    // The event is raised from the volume setters, so without this first call currentVolume would
    // stay at 0 and sounds scaled by it would be silent until the next change.
    OnVolumeChanged(SoundManager::Instance()->GetSoundValue());
    SoundManager::Instance()->GameSoundChanged.Add(this, &PointSoundManager::OnVolumeChanged);
}

void PointSoundManager::PlaySoundAtPoint(Vec3 position, TypeOfSound type) {
    const auto count = static_cast<int>(std::ranges::count(AudioClips, type, &AudioClipConfig::Type));
    if (count == 0) return Log::Error("Wrong type");
    // How many clips of the kind to pass over. With three of them and toSkip at 1, the first match
    // lowers it to 0 and the second is played.
    int toSkip = variety.Range(0, count);
    for (const AudioClipConfig& config : AudioClips) {
        // The kind is tested first, so that entries of other kinds do not use up toSkip.
        if (config.Type == type && toSkip-- == 0) return Play(config, position);
    }
}

void PointSoundManager::PlaySoundAtPoint(Vec3 position, std::string_view soundName) {
    // Searching from the end lets the last of several equal names win. If that one has no clip it
    // is an error, and an earlier entry of the name is not tried.
    const auto last = std::ranges::find(AudioClips.rbegin(), AudioClips.rend(), soundName, &AudioClipConfig::Name);
    if (last == AudioClips.rend() || !last->Clip) return Log::Error("Wrong sound name");
    Play(*last, position);
}

void PointSoundManager::PlaySoundAtPoint(Vec3 position, const Asset<AudioClip>& clip, float soundVolume) {
    // With Volume 0.8, the channel at 0.5 and soundVolume 0.5, the clip plays at 0.2.
    PlaySound(clip, position, currentVolume * soundVolume, PointSound);
}

void PointSoundManager::PlayCustomClipAtPoint(Vec3 position, const Asset<AudioClip>& clip,
                                              Ref<AudioSource> specificPointSound) {
    PlaySound(clip, position, currentVolume, specificPointSound);
}

void PointSoundManager::Play3DSoundOnPoint(Vec3 position, const Asset<AudioClip>& clip) {
    PlaySound(clip, position, currentVolume, SamplePointSound3D);
}

void PointSoundManager::Play(const AudioClipConfig& config, Vec3 position) {
    PlaySound(config.Clip, position, currentVolume * config.Volume, config.SpecificPointSound);
}

void PointSoundManager::PlaySound(const Asset<AudioClip>& clip, Vec3 position, float volume,
                                  Ref<AudioSource> specificPointSound) {
    if (!clip) return;
    const Ref<PoolManager> pool = PoolManager::Instance();
    const Ref<AudioSource> emitter = pool->GetFromPool(specificPointSound ? specificPointSound : PointSound, position);
    emitter->Clip = clip;
    emitter->Volume = volume;
    emitter->Play();
    pool->ReturnToPoolWithDelay(emitter, clip->Length());
}

}  // namespace Game
