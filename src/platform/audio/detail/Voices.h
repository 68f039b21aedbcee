#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundOutput.h"

namespace Platform {

/// The sound device and its fixed set of voices.
class Voices {
public:
    struct Mix {
        float Gain;
        float Pitch;
        bool Loop;
        /// From the listener, in its own space. The shorter, the less it has a side; none is in the head.
        std::optional<Vec3> Direction;
    };

    /// Raises an error when there is no device.
    Voices(SoundOutput output, int count, int loopbackRate);
    ~Voices();

    /// Takes a voice that is not lent, of which there must be one, and returns its number.
    int Start(const std::shared_ptr<AudioClip>& clip, float seconds, const Mix& mix);
    void Update(int voice, const Mix& mix);
    /// Gives it back, to play to the end of its clip unless it is needed first.
    void Release(int voice);
    void Stop(int voice);

    void SetSuspended(bool suspended);
    /// Only with loopback output does it add anything.
    void Render(float seconds, std::vector<Vec2>& samples);

private:
    struct Voice {
        ALuint Source = 0;
        bool Lent = false;
    };

    ALuint BufferOf(const std::shared_ptr<AudioClip>& clip);

    int renderRate;  ///< Hz; 0 for a real device
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
    std::vector<Voice> voices;
    std::map<std::shared_ptr<AudioClip>, ALuint> buffers;
};

}  // namespace Platform
