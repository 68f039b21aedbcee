#pragma once

#include "foundation/Game.h"

namespace Game {

/// One measurement of the device. A score of 100 stands for a fast one; scores may be higher, or negative.
class PerformanceTest : public Component {
public:
    bool IsNotReturnResults = false;  ///< it runs, but its score does not count
    float DetectingTime = 0;          ///< s
    float Result = 0;
    Event<float, Ref<PerformanceTest>> EndTestingEvent;

    static void Describe(Fields<PerformanceTest>& fields);

    /// Begins to measure.
    virtual void Init() = 0;
    bool IsEnd() const { return isEnd; }

protected:
    bool IsMeasuring() const { return isInit; }
    void BeginTesting();
    void EndTesting(float result);

private:
    bool isInit = false;
    bool isEnd = false;
};

/// Counts frames.
class FpsTest final : public PerformanceTest {
public:
    float MaxFps = 58;  ///< the rate that scores 100

    static void Describe(Fields<FpsTest>& fields);
    void Init() override;

private:
    void OnFrame() override;

    float timer = 0;  ///< s left
    int fpsCounter = 0;
};

/// Creates objects at a steady rate. It keeps the score that it starts with, less 10 for each one that fails.
class InstantiateTest final : public PerformanceTest {
public:
    std::vector<Ref<SceneObject>> InstantiateObjects;  ///< templates
    std::vector<Ref<SceneObject>> InstantiatePoints;
    int MaxObjectOnScene = 0;  ///< beyond this many, the oldest is destroyed
    int InstantiateObjectsCount = 0;

    static void Describe(Fields<InstantiateTest>& fields);
    void Init() override;

private:
    void OnPhysicsStep() override;
    void TryInstantiate();

    float timer = 0;  ///< s until the first object
    int counter = 1;  ///< attempts in each step
    int count = 0;    ///< attempts so far, failed ones too
    std::vector<Ref<SceneObject>> objectsInScene;
};

}  // namespace Game
