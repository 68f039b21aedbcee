#pragma once

#include "foundation/Game.h"

namespace Game::Character {

struct SurfaceStatePack {
    bool AboveGround = false;  ///< the ray hit something that is not water
    bool AboveWater = false;   ///< the ray hit water, from outside it
    bool InWater = false;

    static void Describe(Fields<SurfaceStatePack>& fields);
};

/// Knows whether a trigger on its object is in water. Water is a trigger on the layer "Water", whose object lies at
/// the height of the surface.
class WaterSensor : public Component {
public:
    static constexpr float DefaultSurfaceHeight = -1000;  ///< stands for a height that is not known

    bool DebugLog = false;

    static void Describe(Fields<WaterSensor>& fields);

    /// Brings the state up to date before the first step.
    virtual void Init() { CheckSurface(); }
    /// Runs this step's check now, for a reader whose own step comes before the sensor's.
    void CheckForThisStep();
    /// Forgets all contact with water.
    virtual void Reset();

    bool AboveWater() const { return currSurfaceStatePack.AboveWater; }
    bool InWater() const { return currSurfaceStatePack.InWater; }
    float CurrWaterSurfaceHeight() const { return waterHeight; }

protected:
    static bool IsWater(const Collider& collider);

    void OnEnabled() override;
    void OnDisabled() override { ForgetTriggers(); }
    void OnPhysicsStep() override { CheckForThisStep(); }
    virtual void CheckSurface() { currSurfaceStatePack.InWater = waterTriggersCount > 0; }

    float waterHeight = DefaultSurfaceHeight;
    SurfaceStatePack currSurfaceStatePack;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void ForgetTriggers();

    std::int64_t checkedInStep = -1;
    int waterTriggersCount = 0;
    Ref<Collider> lastEnteredTrigger;
};

}  // namespace Game::Character
