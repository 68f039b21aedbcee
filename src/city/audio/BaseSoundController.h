#pragma once

#include "foundation/Game.h"

namespace Platform {
class AudioSource;
}

namespace Game {

/// Keeps the volume of the audio source on its object in step with one of the sound channels.
class BaseSoundController : public Component {
public:
    float VolumeEffect = 1;      ///< this source's share of the channel's volume
    bool IsInGameSound = false;  ///< a sound of the world, which a pause silences
    bool IsMusicPlayer = false;

    static void Describe(Fields<BaseSoundController>& fields);

    /// Of this source alone.
    bool Mute() const { return localMuted; }
    void SetMute(bool muted);

protected:
    void OnCreated() override;

private:
    void OnVolumeChanged(float channelVolume);
    void Apply();

    Ref<AudioSource> audioSource;
    float volumeValue = 0;  ///< while it is not muted
    bool localMuted = false;
};

}  // namespace Game
