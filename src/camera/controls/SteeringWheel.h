#pragma once

#include "foundation/Game.h"
#include "platform/input/VirtualInput.h"
#include "platform/ui/Pointer.h"

namespace Game::Character {

/// A wheel that a finger turns by its rim, and that centres itself when let go. It owns its axis while live, which is
/// positive clockwise, to the right, as the keys steer.
class SteeringWheel final : public Component, public PressHandler, public DragHandler {
public:
    Ref<SceneObject> WheelImage;
    float MaxMinRotationAngle = 540;  ///< degrees each way, at which the axis is 1
    float WheelMoveSmoothness = 1;    ///< share of the turn that it takes back in a second
    std::string HorizontalAxisName = "Horizontal";

    static void Describe(Fields<SteeringWheel>& fields);

    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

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
    float currWheelAngle = 0;  ///< degrees anticlockwise, as the picture turns
};

}  // namespace Game::Character
