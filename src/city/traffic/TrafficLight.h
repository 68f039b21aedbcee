#pragma once

#include "foundation/Game.h"

namespace Game::Traffic {

/// Switches the lamps of a junction and the boxes that stop its traffic. Every light takes its colour from the game
/// clock alone, so that all of them run in step without a word between them; `RedFirst` sets a light in phase or in
/// opposite phase to the others. The colours ping-pong: red, yellow, green, then back through yellow to red.
/// Traffic stops of its own accord: its front sensor meets the active boxes on `TrafficObstaclesLayerName`.
class TrafficLight final : public Component {
public:
    enum class TrafficLightColor { None = -1, Red = 0, Yellow = 1, Green = 2 };

    /// What one colour switches, and for how long it shows.
    struct LightObjects {
        TrafficLightColor TrafficLight = TrafficLightColor::None;
        float ActiveTime = 0;  ///< s
        std::vector<Ref<SceneObject>> Objects;

        static void Describe(Fields<LightObjects>& fields);
    };

    static constexpr std::string_view TrafficObstaclesLayerName = "TrafficPseudoObstacles";
    /// Logs each change of colour.
    static inline bool IsDebug = false;

    bool RedFirst = false;
    /// One entry a colour, in the order of their values: red, yellow, green. The stepping takes values for indices.
    std::vector<LightObjects> LightAndObjects;

    static void Describe(Fields<TrafficLight>& fields);
    /// Refuses colours out of their order, which would step to the wrong lamps, and colours without time, which would
    /// hold the first of them, and its stop boxes, for good.
    void AfterLoad() const;

    void ActivateLight(TrafficLightColor trafficLightType);
    void SetLightObjectsStatus(TrafficLightColor trafficLightType, bool activate);
    /// `signalLength` is the colour's time, or 0 when no entry has that colour and nothing changes.
    void SetLightObjectsStatus(TrafficLightColor trafficLightType, bool activate, float& signalLength);
    /// The colour at a time within a pass, with the time that it has left; the pass runs from red toward green when
    /// `localRedPhase` comes out set.
    TrafficLightColor CalculateCurrentColor(float phaseTime, bool evenCycle, float& signalLength,
                                            bool& localRedPhase) const;
    void NextSignal();
    /// The colour value after the current one in the direction of the pass; it may lie outside the entries.
    int CalculateNextLightIndex() const;

    TrafficLightColor CurrentColor() const { return currentTrafficLight; }
    /// s of one pass, red to green; a whole period is two.
    float CycleTime() const { return cycleTime; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnPhysicsStep() override;

    float lastSignalChangeTime = 0;
    TrafficLightColor currentTrafficLight = TrafficLightColor::None;
    float currentSignalLength = 0;
    bool redPhase = false;
    float cycleTime = 0;
};

}  // namespace Game::Traffic
