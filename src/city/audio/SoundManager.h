#pragma once

#include "foundation/Single.h"

namespace Platform {
class AudioClip;
}

namespace Game::Managers {

/// How loud the game is: two volumes that the player chooses and that are saved, and three mutes that are not.
class SoundManager final : public MadeOnFirstUse<SoundManager> {
public:
    enum class SoundType {
        Sound,  ///< the interface
        Music,
        GameSound,  ///< the world; it shares the volume of Sound, but has a mute of its own
    };
    using ValueChanged = Callback<float>;

    // With the channel's volume, or 0 while it is muted. Inside a listener the getters still give the old volume.
    Event<float> SoundChanged;
    Event<float> GameSoundChanged;
    Event<float> MusicChanged;

    SoundManager();

    // The chosen volumes, in 0..1, muted or not.
    float GetSoundValue() const { return soundValue; }
    float GetMusicValue() const { return musicValue; }
    float GetValueByType(SoundType type) const { return type == SoundType::Music ? musicValue : soundValue; }
    void SetSoundValue(float value);
    void SetMusicValue(float value);
    void SetValueByType(float value, SoundType type);

    bool SoundMuted() const { return soundMuted; }
    bool GameSoundMuted() const { return gameSoundMuted; }
    bool MusicMuted() const { return musicMuted; }
    void SetSoundMuted(bool muted);
    void SetGameSoundMuted(bool muted);
    void SetMusicMuted(bool muted);

    /// Give the listener its component, `{this, &Radio::OnVolume}`: this manager outlives every scene.
    void AddValueChangeByType(SoundType type, ValueChanged listener);

    /// At the chosen volume, muted or not. It needs no pool, and so makes an object: frequent sounds belong to
    /// PointSoundManager.
    static void PlaySoundAtPosition(const Asset<AudioClip>& clip, Vec3 position, SoundType type);

private:
    float soundValue;
    float musicValue;
    bool soundMuted = false;
    bool gameSoundMuted = false;
    bool musicMuted = false;
};

}  // namespace Game::Managers
