#pragma once

#include "foundation/pool/IInitable.h"
#include "vehicles/details/VehicleSpecific.h"

namespace Platform {
class Animator;
class AudioClip;
class MeshRenderer;
}  // namespace Platform

namespace Game::Vehicle {

/// A car's details: the doors that open, the brake lights, the engine's loops. Taken from a pool whenever a door is
/// to be seen moving.
class CarSpecific : public VehicleSpecific, public IInitable {
public:
    static constexpr std::string_view LeftDoorOpenTrigger = "LeftOpen";
    static constexpr std::string_view RightDoorOpenTrigger = "RightOpen";
    static constexpr std::string_view EnterInCarAnimatorBool = "EnterInCar";

    Ref<Animator> CarAnimator;                 ///< the doors
    float GetOutAnimationTime = 3;             ///< s of a door's opening and closing
    float PitchOffset = 0;                     ///< added to the engine's pitch
    std::vector<Ref<SceneObject>> Taillights;  ///< shown while it brakes
    Asset<AudioClip> GearShiftSound;
    std::vector<Asset<AudioClip>> EngineSounds;  ///< one loop for each gear
    Asset<AudioClip> BrakeSound;
    std::vector<Ref<MeshRenderer>> BodyRenderers;
    std::vector<Ref<MeshRenderer>> m_Renderers;  ///< painted with the vehicle's colour

    static void Describe(Fields<CarSpecific>& fields);

    /// Painted like the hero's last vehicle.
    void Init() override;
    /// The doors closed again for the next use.
    void DeInit() override;
};

}  // namespace Game::Vehicle
