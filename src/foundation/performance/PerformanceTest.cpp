/*
 * Holds the measuring life cycle that the tests share, and the tests for frame rate and object
 * creation. A test's Init sets its counters and calls BeginTesting; its frame or physics hook then
 * does nothing unless it is measuring, and calls EndTesting once its time or its work is done.
 * EndTesting stores the score and tells the listeners.
 */
#include "foundation/performance/PerformanceTest.h"

#include "platform/scene/Instantiate.h"

namespace Game {
namespace {

constexpr float FullScore = 100;
constexpr float FailedCreationCost = 10;

}  // namespace

void PerformanceTest::Describe(Fields<PerformanceTest>& fields) {
    fields.Add("IsNotReturnResults", &PerformanceTest::IsNotReturnResults);
    fields.Add("DetectingTime", &PerformanceTest::DetectingTime);
    fields.Add("Result", &PerformanceTest::Result);
    fields.Watch("isEnd", &PerformanceTest::isEnd);
}

void PerformanceTest::BeginTesting() {
    isInit = true;
    isEnd = false;
}

void PerformanceTest::EndTesting(float result) {
    // The state must change before the event is raised: a listener asks IsEnd of this very test to
    // learn whether its group is done.
    isInit = false;
    isEnd = true;
    Result = result;
    Log::Info("{} {:.0f}", Object().Name(), result);
    EndTestingEvent(result, this);
}

// Frames

void FpsTest::Describe(Fields<FpsTest>& fields) {
    fields.Extends<PerformanceTest>();
    fields.Add("MaxFps", &FpsTest::MaxFps);
}

void FpsTest::Init() {
    timer = DetectingTime;
    fpsCounter = 0;
    BeginTesting();
}

void FpsTest::OnFrame() {
    if (!IsMeasuring()) return;
    timer -= Time::Delta();
    // 290 frames in 5 s are 58 a second, which scores 100 at the default MaxFps; 145 frames score
    // 50. DetectingTime must be above 0, as it is a divisor.
    if (timer <= 0) EndTesting(static_cast<float>(fpsCounter) / DetectingTime * FullScore / MaxFps);
    ++fpsCounter;
}

// Creation

void InstantiateTest::Describe(Fields<InstantiateTest>& fields) {
    fields.Extends<PerformanceTest>();
    fields.Add("InstantiateObjects", &InstantiateTest::InstantiateObjects);
    fields.Add("InstantiatePoints", &InstantiateTest::InstantiatePoints);
    fields.Add("MaxObjectOnScene", &InstantiateTest::MaxObjectOnScene);
    fields.Add("InstantiateObjectsCount", &InstantiateTest::InstantiateObjectsCount);
}

void InstantiateTest::Init() {
    // The time for one object, which is also the wait before the first. With 1 s for 125 objects
    // it is 0.008 s, and a step of 0.02 s then makes 2 attempts. With no time at all, everything
    // is attempted in one step.
    timer = DetectingTime / static_cast<float>(std::max(InstantiateObjectsCount, 1));
    counter = timer > 0 ? std::max(TruncateToInt(Time::StepLength / timer), 1) : InstantiateObjectsCount;
    count = 0;
    BeginTesting();
}

void InstantiateTest::OnPhysicsStep() {
    if (!IsMeasuring()) return;
    // The count rises after a failed attempt too, so the test ends even if every creation fails.
    for (int i = 0; timer <= 0 && i < counter; ++i, ++count) {
        try {
            TryInstantiate();
        } catch (const std::exception&) {
            // Init leaves Result alone, so the configured value is the starting score: 100 with
            // three failures ends at 70.
            Result -= FailedCreationCost;
        }
    }
    timer -= Time::Delta();
    if (count >= InstantiateObjectsCount) EndTesting(Result);
}

void InstantiateTest::TryInstantiate() {
    if (InstantiatePoints.empty() || InstantiateObjects.empty()) throw Error("there is nothing to create");
    const Pose place = Random.Pick(InstantiatePoints)->WorldPose();
    SceneObject& made = Instantiate(*Random.Pick(InstantiateObjects), {.At = place});
    made.SetName(std::to_string(count));
    objectsInScene.emplace_back(made);
    // The new object is added before the limit is checked, so with a limit of 0 it is destroyed at
    // once.
    if (std::ssize(objectsInScene) <= MaxObjectOnScene) return;
    // The oldest may already have been destroyed elsewhere; its entry is dropped either way.
    if (objectsInScene.front()) objectsInScene.front()->Destroy();
    objectsInScene.erase(objectsInScene.begin());
}

}  // namespace Game
