/*
 * Scores the device by the wall-clock time that rounds of regular-expression work add to a physics
 * step. Init clears the totals and opens the measurement; each step then runs its rounds, adds
 * their milliseconds and counts down game time. When the countdown ends, the mean cost becomes the
 * score, and the base class reports it.
 */
#include "foundation/performance/CPUTest.h"

#include <regex>

#include "platform/system/WallClock.h"
#include "platform/system/Worker.h"

namespace Game {
namespace {

constexpr float RoundsPerCount = 0.27f;
constexpr double MaxLeadTime = 50;  ///< ms of a step that scores 0

constexpr std::array Variants{
    "agggtaaa|tttaccct",         "[cgt]gggtaaa|tttaccc[acg]", "a[act]ggtaaa|tttacc[agt]t",
    "ag[act]gtaaa|tttac[agt]ct", "agg[act]taaa|ttta[agt]cct", "aggg[acg]aaa|ttt[cgt]ccct",
    "agggt[cgt]aa|tt[acg]accct", "agggta[cgt]a|t[acg]taccct", "agggtaa[cgt]|[acg]ttaccct",
};

// Applied in this order, each to the result of the one before: tHaNxtHat becomes <4>x<4>, then
// |x|, then a single dash.
constexpr std::pair<const char*, const char*> Replacements[]{
    {"tHa[Nt]", "<4>"}, {"aND|caN|Ha[DS]|WaS", "<3>"}, {"a[NSt]|BY", "<2>"},
    {"<[^>]*>", "|"},   {R"(\|[^|][^|]*\|)", "-"},
};

/// Nothing reads what it makes: the point is the time that it takes.
void WorkOneRound(const std::string& sequence) {
    // The capture strips header lines and line breaks before Worker::Run is called; the
    // replacements are in the body handed to it.
    Worker::Run([text = std::regex_replace(sequence, std::regex(">.*\n|\n"), "")]() mutable {
        for (const auto& [pattern, with] : Replacements) text = std::regex_replace(text, std::regex(pattern), with);
    });
    const std::vector<std::string> variantsCopy(Variants.begin(), Variants.end());
}

}  // namespace

void CPUTest::Describe(Fields<CPUTest>& fields) {
    fields.Extends<PerformanceTest>();
    fields.Add("Count", &CPUTest::Count);
    fields.Add("Sequence", &CPUTest::Sequence);
}

void CPUTest::Init() {
    timer = DetectingTime;
    totalTime = steps = 0;
    BeginTesting();
}

void CPUTest::OnPhysicsStep() {
    if (!IsMeasuring()) return;
    const FileTime start = WallClock::Now();
    for (int rounds = TruncateToInt(Count * RoundsPerCount); rounds > 0; --rounds) WorkOneRound(Sequence);
    totalTime += WallClock::SecondsSince(start) * 1000;
    ++steps;

    timer -= Time::Delta();
    // A mean of 10 ms scores 80, and one of 100 ms scores -100. The step is counted above, so the
    // divisor is at least 1.
    if (timer <= 0) EndTesting(static_cast<float>(100 * (1 - totalTime / steps / MaxLeadTime)));
}

}  // namespace Game
