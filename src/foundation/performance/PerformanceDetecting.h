#pragma once

#include "foundation/Game.h"

namespace Platform {
class Label;
class Slider;
}  // namespace Platform

namespace Game {

class LoadSceneController;
class PerformanceTest;

/// The first run's device test. It runs groups of tests one after another, and their mean score picks the quality.
class PerformanceDetecting final : public Component {
public:
    struct TestGroup {
        std::string Name;
        std::vector<Ref<PerformanceTest>> PerformanceTests;  ///< run side by side

        static void Describe(Fields<TestGroup>& fields);
    };

    // The mean score that each level must exceed. The run stops early once the mean is under that for Mid.
    float ResultToUltraQuality = 95;
    float ResultToHighQuality = 70;
    float ResultToMidQuality = 50;
    float ResultToLowQuality = 20;
    int MinRam = 600;     ///< MiB
    int TestedLevel = 9;  ///< the quality level at which the scene is drawn meanwhile

    std::vector<TestGroup> TestGroups;
    Ref<SceneObject> ResultPanel;  ///< for a device that is too weak
    Ref<LoadSceneController> MainMenuLoader;
    Ref<LoadSceneController> BonusGameLoader;
    Ref<Slider> ProgressBar;
    Ref<Label> ProgressText;
    Ref<Label> Test;  ///< shows the memory size
    bool IsDebug = false;

    static void Describe(Fields<PerformanceDetecting>& fields);

    /// The stored flag: the test has chosen a level, or the player has chosen to play anyway.
    static bool IsDetected();
    static void SetDetected(bool detected);

    /// The mean of the scores so far; none before the first.
    std::optional<float> CalcResult() const;
    /// True when the device has too little memory.
    bool MinimumRequirements() const;
    void Conclude(float res);

    // The result panel's two choices.
    void PlayAnyway();
    /// Leaves the flag unset, so the menu will run the test again.
    void PlayBonusGame();

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnGui() override;

    void StartTestGrop();
    void EndTest(float result, Ref<PerformanceTest> test);
    bool IsFallingShort() const;
    std::optional<int> LevelFor(float score) const;

    float detectingTime = 0;             ///< s of the whole run left
    int index = 0;                       ///< of the running group
    OrderedMap<int, float> testResults;  ///< by the test's id
    bool testEnd = false;
};

}  // namespace Game
