#pragma once

#include "foundation/Game.h"
#include "platform/input/VirtualInput.h"
#include "platform/ui/Pointer.h"

namespace Game::Character {

/// A wheel that a finger turns by its rim, and that centres itself when let go. It owns its axis while live: turned
/// clockwise the axis is positive, to the right, as the keys steer. Without a picture there is no rim to take, and it
/// stays straight.
///
/// It is not called Wheel, since content names types without their namespaces and that is the physics wheel's name.
class SteeringWheel final : public Component, public PressHandler, public DragHandler {
public:
    Ref<SceneObject> WheelImage;
    float MaxMinRotationAngle = 540;  ///< degrees each way, at which the axis is 1
    float WheelMoveSmoothness = 1;    ///< share of the turn that it takes back in a second
    std::string horizontalAxisName = "Horizontal";

    static void Describe(Fields<SteeringWheel>& fields);

    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

    /// A turn in degrees, clockwise, as the axis reads it.
    void UpdateVirtualAxes(float value);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPhysicsStep() override;

    void Release();
    void SetAngle(float degrees);

    VirtualAxis horizontalVirtualAxis;
    std::optional<int> id;     ///< of the pointer that steers
    Vec3 wheelStartPos;        ///< local
    Vec2 grip;                 ///< from the hub to the finger, at the last drag
    float currWheelAngle = 0;  ///< degrees clockwise, as a driver turns a wheel to the right
};

}  // namespace Game::Character
