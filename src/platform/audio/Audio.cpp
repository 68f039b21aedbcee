#include "platform/audio/Audio.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/detail/Voices.h"
#include "platform/content/Types.h"
#include "platform/core/Log.h"

namespace Platform {
namespace {

/// Quieter than this, -60 dB, is not worth a voice.
constexpr float Inaudible = 0.001f;

/// Halves with each doubling of the distance, and fades the rest of the way so that the limit is not heard as an edge.
float Falloff(const AudioSource& source, float distance) {
    if (distance >= source.MaxDistance) return 0;
    if (distance <= source.MinDistance) return 1;
    const float far = InverseLerp(source.MinDistance, source.MaxDistance, distance);
    return source.MinDistance / distance * (1 - far * far);
}

}  // namespace

void RegisterAudioTypes() {
    Types::Register<AudioListener, AudioSource>();
    Types::RegisterAssets<AudioClip>();
}

bool Audio::Sound::Loops() const {
    return !OneShot && Source->Loop;
}

bool Audio::Sound::IsReplaced() const {
    return !OneShot && Clip != Source->Clip;
}

Audio::Audio(SoundOutput output) {
    if (output == SoundOutput::None) return;
    try {
        voices = std::make_unique<Voices>(output, VoiceCount, LoopbackRate);
    } catch (const Error& error) {
        Log::Warning("{}; the game runs silent", error.what());
    }
}

Audio::~Audio() = default;

void Audio::SetGroupVolume(std::string_view group, float volume) {
    Current().groupVolumes[std::string(group)] = Clamp01(volume);
}

float Audio::GroupVolume(std::string_view group) {
    const auto found = Current().groupVolumes.find(group);
    return found == Current().groupVolumes.end() ? 1 : found->second;
}

void Audio::SetSuspended(bool suspended) {
    if (voices) voices->SetSuspended(suspended);
}

void Audio::BeginFrame() {
    if (voices) voices->Render(Time::RealDelta(), rendered);
    for (Sound& sound : sounds) {
        if (sound.Source && !sound.Source->paused) Advance(sound, Time::RealDelta());
    }
}

void Audio::Advance(Sound& sound, float seconds) {
    const float waited = std::min(std::max(sound.Delay, 0.f), seconds);
    sound.Delay -= waited;
    sound.Time += (seconds - waited) * std::max(sound.Source->Pitch, 0.f);
    if (sound.Time < sound.Clip->Length()) return;
    if (sound.Loops()) {
        sound.Time = Repeat(sound.Time, sound.Clip->Length());
        return;
    }
    // The device lags a little behind our clock, so the voice is left to finish by itself.
    if (sound.Voice != NoVoice) voices->Release(std::exchange(sound.Voice, NoVoice));
    sound.Source = nullptr;
}

void Audio::Settle() {
    for (Sound& sound : sounds) {
        if (sound.Source && sound.IsReplaced()) Cut(sound);
    }
    std::erase_if(sounds, [](const Sound& sound) { return !sound.Source; });
    if (voices) LendVoices(listeners.empty() ? Pose() : listeners.back()->Object().WorldPose());
}

Audio::Sound* Audio::MainSoundOf(const AudioSource& source) {
    const auto found = std::ranges::find_if(
        sounds, [&](const Sound& sound) { return sound.Source == &source && !sound.OneShot && !sound.IsReplaced(); });
    return found == sounds.end() ? nullptr : &*found;
}

void Audio::Silence(Sound& sound) {
    if (sound.Voice != NoVoice) voices->Stop(std::exchange(sound.Voice, NoVoice));
}

void Audio::Cut(Sound& sound) {
    Silence(sound);
    sound.Source = nullptr;
}

float Audio::GainOf(const Sound& sound, const Pose& ears) const {
    const AudioSource& source = *sound.Source;
    if (source.Muted || source.paused || !(source.Pitch > 0) || sound.Delay > 0) return 0;
    // The device would take a start at the very end for one at the beginning.
    if (sound.Time >= sound.Clip->Length()) return 0;
    const float groups = GroupVolume("") * (source.Group.empty() ? 1 : GroupVolume(source.Group));
    const float falloff = source.Spatial ? Falloff(source, Distance(source.Position(), ears.Position)) : 1;
    return Clamp01(source.Volume * sound.Volume) * groups * falloff;
}

void Audio::LendVoices(const Pose& ears) {
    audible.clear();
    for (Sound& sound : sounds) {
        sound.Gain = GainOf(sound, ears);
        sound.Gain > Inaudible ? audible.push_back(&sound) : Silence(sound);
    }
    if (audible.size() > VoiceCount) {
        // Among equals the one that has a voice keeps it, or they would stutter in turns.
        std::ranges::sort(audible, std::greater(), [](const Sound* sound) {
            return std::tuple(sound->Source->Priority, sound->Gain, sound->Voice != NoVoice);
        });
        for (; audible.size() > VoiceCount; audible.pop_back()) Silence(*audible.back());
    }
    for (Sound* sound : audible) {
        const AudioSource& source = *sound->Source;
        Voices::Mix mix{sound->Gain, source.Pitch, sound->Loops()};
        if (source.Spatial) {
            // What is right at the ears has no side, rather than jumping from one to the other.
            mix.Direction = ClampLength(Inverse(ears) * source.Position() / std::max(source.MinDistance, 0.01f), 1);
        }
        if (sound->Voice == NoVoice) {
            sound->Voice = voices->Start(sound->Clip.Shared(), sound->Time, mix);
        } else {
            voices->Update(sound->Voice, mix);
        }
    }
}

}  // namespace Platform
