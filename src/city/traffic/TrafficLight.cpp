/*
 * Shows one colour of a traffic light at a time by switching groups of scene objects. The entries
 * are checked after loading, then OnCreated turns their times into the length of one pass, and
 * OnEnabled finds from the clock where in that pass the light belongs. From there OnPhysicsStep
 * waits for the current signal to run out and has NextSignal step to the neighbouring entry or
 * turn round. A colour's value doubles as its index, and redPhase holds the direction: upward when
 * set.
 */
#include "city/traffic/TrafficLight.h"

#include <algorithm>
#include <cmath>

namespace Game::Traffic {

void TrafficLight::LightObjects::Describe(Fields<LightObjects>& fields) {
    fields.Add("TrafficLight", &LightObjects::TrafficLight);
    fields.Add("ActiveTime", &LightObjects::ActiveTime, AtLeast(0));
    fields.Add("Objects", &LightObjects::Objects);
}

void TrafficLight::Describe(Fields<TrafficLight>& fields) {
    fields.Add("RedFirst", &TrafficLight::RedFirst);
    fields.Add("LightAndObjects", &TrafficLight::LightAndObjects);
    fields.Watch("currentTrafficLight", &TrafficLight::currentTrafficLight);
    fields.Watch("currentSignalLength", &TrafficLight::currentSignalLength);
    fields.Watch("lastSignalChangeTime", &TrafficLight::lastSignalChangeTime);
    fields.Watch("redPhase", &TrafficLight::redPhase);
    fields.Watch("cycleTime", &TrafficLight::cycleTime);
}

void TrafficLight::AfterLoad() const {
    float time = 0;
    for (int index = 0; index < std::ssize(LightAndObjects); ++index) {
        const TrafficLightColor color = LightAndObjects[index].TrafficLight;
        // None is -1 and so never matches an index. The list may stop early: red alone, or red and
        // yellow, passes.
        if (static_cast<int>(color) != index)
            throw Error("a traffic light's colours go Red, Yellow, Green, but its entry {} is {}", index,
                        EnumName(color));
        time += LightAndObjects[index].ActiveTime;
    }
    // Only the sum must be positive, so a single colour may have no time. An empty list is
    // accepted too.
    if (!LightAndObjects.empty() && time <= 0) throw Error("a traffic light needs an ActiveTime for its colours");
}

void TrafficLight::OnCreated() {
    // The first and the last colour are played twice in a row where the sequence turns round, so each pass holds half
    // of them; a single colour is both.
    if (!LightAndObjects.empty()) {
        // Times of 20, 4 and 30 s become 10, 4 and 15, a pass of 29 s. Red closes one pass and
        // opens the next, so it still shows for 20 s. The halving is done in place and must happen
        // only once.
        LightAndObjects.front().ActiveTime /= 2;
        LightAndObjects.back().ActiveTime /= 2;
    }
    cycleTime = 0;
    for (LightObjects& entry : LightAndObjects) {
        cycleTime += entry.ActiveTime;
        for (const Ref<SceneObject>& object : entry.Objects) {
            // With everything off at the start, ActivateLight has only the colour it leaves to
            // switch off.
            if (object) object->SetActive(false);
        }
    }
}

void TrafficLight::OnEnabled() {
    // A light keeps nothing while it is off: its sector may have been hidden for any time.
    if (cycleTime <= 0) {
        // With no time to share out there is no cycle: the first colour stays.
        if (!LightAndObjects.empty()) ActivateLight(LightAndObjects.front().TrafficLight);
        // Must follow ActivateLight, which writes the colour's own time into this field. An
        // infinite length keeps OnPhysicsStep from ever stepping on.
        currentSignalLength = Infinity;
        return;
    }
    const double now = Time::ExactNow();
    // With a pass of 29 s and the clock at 70, two passes are done and 12 s of an even one have
    // gone. If RedFirst is set, red ended at 10 and yellow ends at 14, so yellow shows with 2 s
    // left.
    const double passes = std::floor(now / cycleTime);
    const float phaseTime = static_cast<float>(now - passes * cycleTime);
    const bool evenCycle = std::fmod(passes, 2.0) == 0;
    float signalLength = 0;
    const TrafficLightColor color = CalculateCurrentColor(phaseTime, evenCycle, signalLength, redPhase);
    ActivateLight(color);
    // Replaces the full time that ActivateLight has just stored with what is left of it, which
    // puts a light enabled midway back in step.
    currentSignalLength = signalLength;
}

void TrafficLight::OnPhysicsStep() {
    if (Time::HasReached(Time::ExactNow(), static_cast<double>(lastSignalChangeTime) + currentSignalLength))
        NextSignal();
}

TrafficLight::TrafficLightColor TrafficLight::CalculateCurrentColor(float phaseTime, bool evenCycle,
                                                                    float& signalLength, bool& localRedPhase) const {
    // In the same pass, lights with and without RedFirst run in opposite directions.
    const bool forward = RedFirst ? evenCycle : !evenCycle;
    localRedPhase = forward;
    signalLength = 0;
    const int count = static_cast<int>(LightAndObjects.size());
    if (count == 0) return TrafficLightColor::None;
    float end = 0;
    for (int step = 0; step < count; ++step) {
        const LightObjects& entry = LightAndObjects[forward ? step : count - 1 - step];
        end += entry.ActiveTime;
        // The last entry is taken whatever the sum says, since rounding can leave phaseTime at or
        // just past the end of the pass.
        if (end > phaseTime || step == count - 1) {
            signalLength = end - phaseTime;
            return entry.TrafficLight;
        }
    }
    return TrafficLightColor::None;
}

int TrafficLight::CalculateNextLightIndex() const {
    return static_cast<int>(currentTrafficLight) + (redPhase ? 1 : -1);
}

void TrafficLight::NextSignal() {
    // On green in an upward pass this gives 3, outside three entries, so the light turns round and
    // stays green for its other half; the next call gives 1, yellow.
    const int next = CalculateNextLightIndex();
    if (next >= 0 && next < std::ssize(LightAndObjects)) {
        ActivateLight(static_cast<TrafficLightColor>(next));
        return;
    }
    // The sequence turns round on the colour it shows, for the whole of that colour's time: a light that was
    // switched on late in this colour has only had the rest of it so far.
    redPhase = !redPhase;
    lastSignalChangeTime = Time::Now();
    SetLightObjectsStatus(currentTrafficLight, true, currentSignalLength);
}

void TrafficLight::ActivateLight(TrafficLightColor trafficLightType) {
    // Switching off comes first, so that choosing the colour already shown, or one that shares
    // objects with it, leaves those objects on.
    if (currentTrafficLight != TrafficLightColor::None) SetLightObjectsStatus(currentTrafficLight, false);
    SetLightObjectsStatus(trafficLightType, true, currentSignalLength);
    currentTrafficLight = trafficLightType;
    lastSignalChangeTime = Time::Now();
    if (IsDebug) Log::Info("{}: {} for {} s", Object().Name(), EnumName(trafficLightType), currentSignalLength);
}

void TrafficLight::SetLightObjectsStatus(TrafficLightColor trafficLightType, bool activate) {
    float signalLength = 0;
    // The time goes into a local that is dropped, so switching a colour off leaves
    // currentSignalLength alone.
    SetLightObjectsStatus(trafficLightType, activate, signalLength);
}

void TrafficLight::SetLightObjectsStatus(TrafficLightColor trafficLightType, bool activate, float& signalLength) {
    const auto entry = std::ranges::find(LightAndObjects, trafficLightType, &LightObjects::TrafficLight);
    if (entry == LightAndObjects.end()) {
        signalLength = 0;
        return;
    }
    signalLength = entry->ActiveTime;
    for (const Ref<SceneObject>& object : entry->Objects) {
        if (object) object->SetActive(activate);
    }
}

}  // namespace Game::Traffic
