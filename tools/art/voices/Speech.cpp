#include "art/voices/Speech.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

namespace Art {
namespace {

constexpr const char* Synthesiser = SPEECH_SYNTHESISER;  ///< found when the build is set up
constexpr int HeaderBytes = 44;                          ///< of the plain WAV that it writes to its output
constexpr int SpokenRate = 22050;                        ///< samples a second in that WAV
constexpr float Silence = 0.01f;                         ///< of full scale; quieter samples at either end are cut
constexpr float KeptAround = 0.03f;                      ///< s of quiet left before and after the words
// Its voices buzz above a few kilohertz, which at a distance sounds shrill; below this a voice stays clear.
constexpr float Softening = 3800;  ///< Hz
// Levelled by loudness rather than by peak: a shout and a murmur with the same highest sample sound far apart, and
// one person's alarm must not be lost beside another's greeting. The ceiling keeps the quiet ones from clipping.
constexpr float Loudness = 0.065f;  ///< root mean square, of full scale
constexpr float Ceiling = 0.8f;     ///< of full scale, for the highest sample

/// Quotes for a POSIX shell: only a single quote needs care inside single quotes.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::vector<float> Synthesised(const Speaker& speaker, const std::string& words) {
    const std::string command = fmt::format("{} -v {} -p {} -s {} --stdout {} 2>/dev/null", Synthesiser,
                                            Quoted(speaker.Voice), speaker.Pitch, speaker.Speed, Quoted(words));
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) throw std::runtime_error(fmt::format("could not start {}", Synthesiser));
    std::vector<unsigned char> bytes;
    unsigned char buffer[1 << 14];
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        bytes.insert(bytes.end(), buffer, buffer + read);
    if (bytes.size() <= HeaderBytes)
        throw std::runtime_error(
            fmt::format("{} said nothing for \"{}\" in the voice {}", Synthesiser, words, speaker.Voice));
    std::vector<float> samples;
    for (size_t i = HeaderBytes; i + 1 < bytes.size(); i += 2)
        samples.push_back(static_cast<std::int16_t>(bytes[i] | bytes[i + 1] << 8) / 32768.f);
    return samples;
}

Sound Trimmed(Sound sound) {
    std::vector<float>& samples = sound.Samples;
    const auto loud = [](float sample) { return std::abs(sample) > Silence; };
    const auto first = std::ranges::find_if(samples, loud);
    const auto last = std::ranges::find_if(samples.rbegin(), samples.rend(), loud).base();
    if (first >= last) return {{}, sound.Rate};
    const long around = RoundToInt(KeptAround * static_cast<float>(sound.Rate));
    return {
        {first - std::min<long>(around, first - samples.begin()), last + std::min<long>(around, samples.end() - last)},
        sound.Rate};
}

}  // namespace

Sound Spoken(const Speaker& speaker, const std::string& words) {
    // Kept at the synthesiser's rate: it speaks no finer detail, and a phrase takes half the bytes it would at the
    // standard rate.
    const Sound sound = Trimmed({Synthesised(speaker, words), SpokenRate});
    const Sound softened =
        sound.Filtered(Sound::Pass::Low, Steady(Softening)).Filtered(Sound::Pass::Low, Steady(Softening)).AsEffect(1);
    double power = 0;
    for (float sample : softened.Samples) power += sample * sample;
    const float rootMeanSquare = std::sqrt(power / std::max<size_t>(softened.Samples.size(), 1));
    return softened.Levelled(std::min(Ceiling, Loudness / std::max(rootMeanSquare, 1e-6f)));
}

}  // namespace Art
