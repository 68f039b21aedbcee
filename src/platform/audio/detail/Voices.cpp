/*
 * Plays clips through a fixed set of OpenAL sources, on a real device or into memory. Start lends
 * out a source by its number, Update steers it, and Release or Stop takes it back; the number must
 * not be used after that, since the source may be lent again. The OpenAL calls act on the context
 * that the constructor makes current. Each clip is uploaded once and kept until the end.
 */
#include "platform/audio/detail/Voices.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace Platform {
namespace {

/// The sound systems that are tried in turn each complain on standard error; the player gets one line from us instead.
ALCdevice* OpenDeviceQuietly() {
    // The descriptor itself is redirected, so whatever another thread writes to standard error
    // meanwhile is lost too.
    const int errors = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
    if (errors >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(errors);
    close(nowhere);
    return device;
}

bool IsSounding(ALuint source) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

Voices::Voices(SoundOutput output, int count, int loopbackRate)
    : renderRate(output == SoundOutput::Loopback ? loopbackRate : 0), voices(count) {
    // Two floats a frame, which is the layout of the Vec2 samples that Render fills.
    const ALCint loopbackFormat[]{
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, renderRate, 0};
    device.reset(renderRate ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenDeviceQuietly());
    if (device) context.reset(alcCreateContext(device.get(), renderRate ? loopbackFormat : nullptr));
    if (!context || !alcMakeContextCurrent(context.get())) throw Error("there is no sound device");

    // Loudness by distance is worked out before a sound gets a voice, so the device only pans.
    alDistanceModel(AL_NONE);
    for (Voice& voice : voices) {
        alGenSources(1, &voice.Source);
        alSourcei(voice.Source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(voice.Source, AL_SOURCE_RADIUS, 0.5f);
    }
}

Voices::~Voices() {
    // Sources go first, because OpenAL refuses to delete a buffer that a source still holds.
    for (const Voice& voice : voices) alDeleteSources(1, &voice.Source);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

int Voices::Start(const std::shared_ptr<AudioClip>& clip, float seconds, const Mix& mix) {
    auto voice = std::ranges::find_if(voices, [](const Voice& v) { return !v.Lent && !IsSounding(v.Source); });
    // With no silent voice left, a released one that is still playing out its clip is cut short.
    if (voice == voices.end()) voice = std::ranges::find(voices, false, &Voice::Lent);
    const int number = static_cast<int>(voice - voices.begin());
    voice->Lent = true;

    // OpenAL refuses to change the buffer of a source that is playing.
    alSourceStop(voice->Source);
    alSourcei(voice->Source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcef(voice->Source, AL_SEC_OFFSET, seconds);
    Update(number, mix);
    alSourcePlay(voice->Source);
    return number;
}

void Voices::Update(int voice, const Mix& mix) {
    const ALuint source = voices[voice].Source;
    const Vec3 direction = mix.Direction.value_or(Zero);
    alSourcef(source, AL_GAIN, mix.Gain);
    alSourcef(source, AL_PITCH, mix.Pitch);
    alSourcei(source, AL_LOOPING, mix.Loop);
    alSourcei(source, AL_SOURCE_SPATIALIZE_SOFT, mix.Direction.has_value());
    // The device's z points backwards.
    alSource3f(source, AL_POSITION, direction.x, direction.y, -direction.z);
}

void Voices::Release(int voice) {
    // A looping clip would never reach its end.
    alSourcei(voices[voice].Source, AL_LOOPING, AL_FALSE);
    voices[voice].Lent = false;
}

void Voices::Stop(int voice) {
    alSourceStop(voices[voice].Source);
    voices[voice].Lent = false;
}

void Voices::SetSuspended(bool suspended) {
    if (!renderRate) (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device.get());
}

void Voices::Render(float seconds, std::vector<Vec2>& samples) {
    const int count = RoundToInt(seconds * static_cast<float>(renderRate));
    // Without loopback the rate is 0, so nothing is added. At 48000 Hz, 0.01 seconds gives 480
    // frames.
    if (count == 0) return;
    samples.resize(samples.size() + count);
    alcRenderSamplesSOFT(device.get(), &samples[samples.size() - count], count);
}

ALuint Voices::BufferOf(const std::shared_ptr<AudioClip>& clip) {
    // A clip not seen before gets 0, which OpenAL never gives to a real buffer. The key keeps the
    // clip alive, so its address cannot come to stand for another clip.
    ALuint& buffer = buffers[clip];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip->Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->Samples.data(),
                     static_cast<ALsizei>(std::span(clip->Samples).size_bytes()), clip->SampleRate);
    }
    return buffer;
}

}  // namespace Platform
