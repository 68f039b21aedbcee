/*
 * Holds the phrases and voice settings of the city's speakers and turns them into sounds. Three
 * sets of lines serve ten voices, each voice pointing to one set. AllVoices walks voices, kinds
 * and lines, has Spoken synthesise each phrase and names the result; MakeVoices writes the results
 * out as WAV files. With four kinds of three lines, ten voices make 120 sounds and as many runs of
 * the synthesiser.
 */
#include "art/voices/Voices.h"

#include <array>

#include "art/voices/Speech.h"

namespace Art {
namespace {

/// What someone may say for each kind of phrase that an NPC speaks: on meeting the hero, on seeing trouble, while
/// running from it, and in a fight.
struct Lines {
    // Each list needs all three lines: a shorter one still compiles but ends in null pointers,
    // which AllVoices would pass on as text.
    std::array<const char*, 3> Greeting, Alarm, RunOut, Attack;
};

// clang-format off
const Lines Passerby{
    .Greeting = {"Good morning!", "Hi there!", "Lovely day, isn't it?"},
    .Alarm = {"Help!", "Somebody call the police!", "Oh no, what was that?"},
    .RunOut = {"Run!", "Get away from me!", "Run for it!"},
    .Attack = {"Get him!", "Take that!", "You asked for it!"},
};

const Lines Officer{
    .Greeting = {"Move along, please.", "Stay safe out there.", "Afternoon."},
    .Alarm = {"Freeze!", "Drop it, now!", "We have a situation here!"},
    .RunOut = {"Fall back!", "Take cover!", "Back off!"},
    .Attack = {"Open fire!", "Take him down!", "Suspect is armed!"},
};

const Lines Tough{
    .Greeting = {"What you looking at?", "Keep walking.", "This is our street."},
    .Alarm = {"Hey! Over here!", "We got company!", "Wake up, boys!"},
    .RunOut = {"I'm out of here!", "Forget this!", "Scatter!"},
    .Attack = {"Get him!", "You're on our turf!", "Nobody walks away!"},
};

struct Voice {
    const char* Name;
    Speaker Speech;
    // One of the sets above, not a copy, so an edited line changes for every voice that shares the
    // set.
    const Lines* Says;
};

/// Pitched apart, so that two people side by side never sound alike.
const Voice Voices[] = {
    {"ManVoice",      {"en-us+m3", 42, 165}, &Passerby},
    {"WomanVoice",    {"en-us+f2", 58, 170}, &Passerby},
    {"OldManVoice",   {"en+m1",    34, 140}, &Passerby},
    {"OldWomanVoice", {"en+f1",    52, 145}, &Passerby},
    {"YouthVoice",    {"en-us+m6", 60, 180}, &Passerby},
    {"GirlVoice",     {"en-us+f4", 68, 178}, &Passerby},
    {"DeepVoice",     {"en-us+m2", 24, 155}, &Passerby},
    {"OfficerVoice",  {"en-us+m4", 38, 172}, &Officer},
    {"ToughVoice",    {"en-us+m7", 30, 160}, &Tough},
    {"SmoothVoice",   {"en-gb-x-rp+m5", 32, 148}, &Tough},
};
// clang-format on

}  // namespace

std::vector<NamedSound> AllVoices() {
    std::vector<NamedSound> all;
    for (const Voice& voice : Voices) {
        const std::pair<const char*, const std::array<const char*, 3>&> kinds[] = {{"Greeting", voice.Says->Greeting},
                                                                                   {"Alarm", voice.Says->Alarm},
                                                                                   {"RunOut", voice.Says->RunOut},
                                                                                   {"Attack", voice.Says->Attack}};
        for (const auto& [kind, lines] : kinds) {
            // Numbered from 1: the second alarm of OfficerVoice, "Drop it, now!", becomes
            // OfficerVoiceAlarm2.
            for (size_t i = 0; i < lines.size(); ++i)
                all.push_back({fmt::format("{}{}{}", voice.Name, kind, i + 1), Spoken(voice.Speech, lines[i])});
        }
    }
    return all;
}

void MakeVoices(const std::filesystem::path& folder) {
    // All phrases are synthesised before the first file is opened, so if Spoken throws for one of
    // them, nothing is written.
    for (const NamedSound& sound : AllVoices()) sound.Wave.Write(folder / (sound.Name + ".wav"));
}

}  // namespace Art
