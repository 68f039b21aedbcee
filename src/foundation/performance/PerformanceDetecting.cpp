/*
 * Runs the device test from start to verdict. OnStart either rejects the device for its memory or
 * starts the first group; after that the run is driven by the tests' end events, which store
 * scores and move on to the next group. Conclude turns the mean score into a quality level, then
 * either loads the main menu or shows the panel whose choices are PlayAnyway and PlayBonusGame.
 * The progress display runs on its own countdown and decides nothing.
 */
#include "foundation/performance/PerformanceDetecting.h"

#include "foundation/flow/LoadSceneController.h"
#include "foundation/performance/PerformanceTest.h"
#include "foundation/profile/BaseProfile.h"
#include "foundation/quality/QualityManager.h"
#include "platform/system/Machine.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Game {
namespace {

// Reading and writing share this key; changing it would make stored results unreadable, and the
// test would count as not yet done.
constexpr std::string_view DetectedKey = "PerformanceDetected";

void DrawDebugLine(float y, std::string_view text) {
    constexpr Vec2 Area{1000, 100};
    // The black copy goes first, slightly larger and 2 to the right, so that it shows as a shadow
    // behind the white text.
    Gui::Label({{22, y}, Area}, text, {.Size = 62, .Color = Black});
    Gui::Label({{20, y}, Area}, text, {.Size = 60, .Color = White});
}

}  // namespace

void PerformanceDetecting::TestGroup::Describe(Fields<TestGroup>& fields) {
    fields.Add("Name", &TestGroup::Name);
    fields.Add("PerformanceTests", &TestGroup::PerformanceTests);
}

void PerformanceDetecting::Describe(Fields<PerformanceDetecting>& fields) {
    using Self = PerformanceDetecting;
    fields.Add("ResultToUltraQuality", &Self::ResultToUltraQuality);
    fields.Add("ResultToHighQuality", &Self::ResultToHighQuality);
    fields.Add("ResultToMidQuality", &Self::ResultToMidQuality);
    fields.Add("ResultToLowQuality", &Self::ResultToLowQuality);
    fields.Add("MinRam", &Self::MinRam);
    fields.Add("TestedLevel", &Self::TestedLevel);
    fields.Add("TestGroups", &Self::TestGroups);
    fields.Add("ResultPanel", &Self::ResultPanel);
    fields.Add("MainMenuLoader", &Self::MainMenuLoader);
    fields.Add("BonusGameLoader", &Self::BonusGameLoader);
    fields.Add("ProgressBar", &Self::ProgressBar);
    fields.Add("ProgressText", &Self::ProgressText);
    fields.Add("Test", &Self::Test);
    fields.Add("IsDebug", &Self::IsDebug);
    fields.Watch("testEnd", &Self::testEnd);
    fields.Method("Conclude", &Self::Conclude);
    fields.Method("PlayAnyway", &Self::PlayAnyway);
    fields.Method("PlayBonusGame", &Self::PlayBonusGame);
}

bool PerformanceDetecting::IsDetected() {
    return BaseProfile::ResolveValue(DetectedKey, false);
}

void PerformanceDetecting::SetDetected(bool detected) {
    // The value comes first here, while ResolveValue takes the key first.
    BaseProfile::StoreValue(detected, DetectedKey);
}

// The run

void PerformanceDetecting::OnStart() {
    Test->SetText(std::to_string(Machine::MemorySize()));
    // With the default thresholds a score of 0 reaches no level, so this ends at the result panel
    // without running a test.
    if (MinimumRequirements()) return Conclude(0);

    QualityManager::DrawAt(TestedLevel);
    for (const TestGroup& group : TestGroups) {
        // Tests of a group run side by side, so the group lasts as long as its longest: groups of
        // 5 and 3 s, then 4 s, make 9 s in all.
        float longest = 0;
        for (const Ref<PerformanceTest>& test : group.PerformanceTests)
            longest = std::max(longest, test->DetectingTime);
        detectingTime += longest;
    }
    ProgressBar->SetRange(0, detectingTime);
    StartTestGrop();
}

bool PerformanceDetecting::MinimumRequirements() const {
    return Machine::MemorySize() < MinRam;
}

void PerformanceDetecting::StartTestGrop() {
    // Also the way out of the run. When no test has given a score, the result counts as 0.
    if (index >= std::ssize(TestGroups) || IsFallingShort()) return Conclude(CalcResult().value_or(0));
    // Only the end of a test moves the run on, so a group needs at least one.
    for (const Ref<PerformanceTest>& test : TestGroups[index].PerformanceTests) {
        test->Init();
        test->EndTestingEvent.Add(this, &PerformanceDetecting::EndTest);
    }
}

void PerformanceDetecting::EndTest(float result, Ref<PerformanceTest> test) {
    // After an early stop, the other tests of the group may still be measuring; their late results
    // must not conclude the run again.
    if (testEnd) return;
    if (!test->IsNotReturnResults) testResults[test->Id()] = result;
    // Tests whose scores do not count are still waited for here.
    const bool groupEnded =
        std::ranges::all_of(TestGroups[index].PerformanceTests, [](const auto& each) { return each->IsEnd(); });
    if (!groupEnded && !IsFallingShort()) return;
    // When the group was cut short, the index moves on too, but StartTestGrop checks the mean
    // again and concludes instead of starting the next group.
    ++index;
    StartTestGrop();
}

std::optional<float> PerformanceDetecting::CalcResult() const {
    if (testResults.empty()) return std::nullopt;
    float sum = 0;
    for (const auto& [test, score] : testResults) sum += score;
    return sum / static_cast<float>(testResults.size());
}

bool PerformanceDetecting::IsFallingShort() const {
    const std::optional<float> mean = CalcResult();
    // Without a score there is nothing to judge, so the run goes on. Scores of 30 and 60 give 45,
    // which is under the default 50 and stops it.
    return mean && *mean < ResultToMidQuality;
}

// The result

std::optional<int> PerformanceDetecting::LevelFor(float score) const {
    // The thresholds must descend, because the first one exceeded wins. The comparison is strict:
    // with the defaults, exactly 95 gives High, and exactly 50 gives Low although it does not stop
    // the run early.
    if (score > ResultToUltraQuality) return QualityManager::UltraQualityLevelIndex;
    if (score > ResultToHighQuality) return QualityManager::HighQualityLevelIndex;
    if (score > ResultToMidQuality) return QualityManager::MidQualityLevelIndex;
    if (score > ResultToLowQuality) return QualityManager::LowQualityLevelIndex;
    return std::nullopt;
}

void PerformanceDetecting::Conclude(float res) {
    testEnd = true;
    // Makes the next physics step show the bar as finished and hide it, even after an early stop.
    detectingTime = 0;
    const std::optional<int> level = LevelFor(res);
    // A device that reaches no level still gets Low, which is what PlayAnyway then plays with.
    QualityManager::ChangeQuality(level.value_or(QualityManager::LowQualityLevelIndex), /*setNow=*/true);
    ResultPanel->SetActive(!level);
    // The flag stays unset here until the player chooses to play anyway.
    if (!level) return;
    SetDetected(true);
    MainMenuLoader->Load();
}

void PerformanceDetecting::PlayAnyway() {
    ResultPanel->SetActive(false);
    SetDetected(true);
    MainMenuLoader->Load();
}

void PerformanceDetecting::PlayBonusGame() {
    ResultPanel->SetActive(false);
    BonusGameLoader->Load();
}

// What it shows

void PerformanceDetecting::OnPhysicsStep() {
    detectingTime -= Time::Delta();
    const bool running = detectingTime > 0;
    // With 2.5 s left of 10 this gives 0.75. Once the time is up, the range is not used as a
    // divisor, which matters when the memory check ended the run before a range was set.
    const float done = running ? 1 - detectingTime / ProgressBar->Max() : 1;
    ProgressBar->SetFraction(done);
    ProgressBar->Object().SetActive(running);
    ProgressText->SetText(fmt::format("{}%", TruncateToInt(done * 100)));
}

void PerformanceDetecting::OnGui() {
    if (!IsDebug) return;
    Gui::Box({{15, 60}, {500, 200}}, {0.5f, 0.5f, 0.5f, 1});
    DrawDebugLine(60, fmt::format("Result: {:.1f}", CalcResult().value_or(0)));
    // Counts stored scores, so tests that return no result are left out.
    DrawDebugLine(120, fmt::format("Test ended: {}", testResults.size()));
    DrawDebugLine(180, "RAM: " + Test->Text());
}

}  // namespace Game
