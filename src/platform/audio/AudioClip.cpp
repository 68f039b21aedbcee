/*
 * Decodes a WAV file in memory into interleaved 16-bit samples. SDL parses the file, then an audio
 * stream changes the sample format and channel count while the rate stays as it was. Failures are
 * thrown as errors, and the smart pointers free SDL's buffers on those paths too.
 */
#include "platform/audio/AudioClip.h"

#include <SDL_audio.h>
#include <SDL_hints.h>

namespace Platform {

std::shared_ptr<AudioClip> AudioClip::Load(const AssetFile& file) {
    const std::string bytes = file.ReadBytes();
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    // Otherwise a file that was cut short passes for a shorter sound.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &data, &size)) {
        throw Error("not a sound: {}", SDL_GetError());
    }
    const std::unique_ptr<Uint8, void (*)(Uint8*)> decoded(data, SDL_FreeWAV);

    // Mono stays mono, and anything above two channels is mixed down to stereo.
    auto clip = std::make_shared<AudioClip>(format.freq, std::min<int>(format.channels, 2));
    const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> converter(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, clip->Channels, format.freq),
        SDL_FreeAudioStream);
    // Without the flush the stream may hold back the last samples.
    if (!converter || SDL_AudioStreamPut(converter.get(), data, static_cast<int>(size)) != 0 ||
        SDL_AudioStreamFlush(converter.get()) != 0) {
        throw Error("cannot convert the sound: {}", SDL_GetError());
    }
    const int available = SDL_AudioStreamAvailable(converter.get());
    if (available <= 0) throw Error("the sound is empty");
    // The size is in bytes: 88200 of them make 44100 samples.
    clip->Samples.resize(available / sizeof(std::int16_t));
    SDL_AudioStreamGet(converter.get(), clip->Samples.data(), available);
    return clip;
}

}  // namespace Platform
