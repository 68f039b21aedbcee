#pragma once

#include "foundation/scheduling/SlowUpdateProc.h"
#include "player/sensors/WaterSensor.h"

namespace Game::Character {

class HitEntity;

/// Drowns a body that cannot swim, and stirs the water around it.
class CharacterWaterSensor final : public WaterSensor {
public:
    std::string SwimEffect = "Object_Based/Character_Based/Water/Swim_Medium";
    float DepthForDrowning = 1.6f;  ///< m from the surface down to the entity's origin

    static void Describe(Fields<CharacterWaterSensor>& fields);

    using WaterSensor::Init;
    void Init(HitEntity& hitEntity);

private:
    static constexpr float SlowUpdateTime = 0.25f;  ///< s
    static constexpr float DepthForEffect = 0.2f;   ///< m

    void OnPhysicsStep() override;
    void SlowUpdate();

    Ref<HitEntity> currentHitEntity;
    SlowUpdateProc slowUpdateProc{this, &CharacterWaterSensor::SlowUpdate, SlowUpdateTime};
};

}  // namespace Game::Character
