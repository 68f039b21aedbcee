#include "camera/controls/SteeringWheel.h"

#include "platform/ui/UiRect.h"

namespace Game::Character {

void SteeringWheel::Describe(Fields<SteeringWheel>& fields) {
    fields.Add("WheelImage", &SteeringWheel::WheelImage);
    fields.Add("MaxMinRotationAngle", &SteeringWheel::MaxMinRotationAngle);
    fields.Add("WheelMoveSmoothness", &SteeringWheel::WheelMoveSmoothness);
    fields.Add("HorizontalAxisName", &SteeringWheel::HorizontalAxisName);
    fields.Watch("currWheelAngle", &SteeringWheel::currWheelAngle);
}

void SteeringWheel::OnEnabled() {
    horizontalVirtualAxis.Register(HorizontalAxisName);
}

void SteeringWheel::OnDisabled() {
    Release();
    horizontalVirtualAxis.Remove();
}

void SteeringWheel::OnPointerDown(const Pointer& pointer) {
    if (id) return;
    id = pointer.Id;
    // The wheel comes to the finger, so that its rim lies under it.
    const float radius = UiRect::Of(*WheelImage).Size().y / 2 * WheelImage->WorldScale().y;
    wheelStartPos = WheelImage->LocalPosition();
    grip = Normalized(pointer.Position - Vec2(WheelImage->Position())) * radius;
    WheelImage->SetPosition({pointer.Position - grip, 0});
}

void SteeringWheel::OnDrag(const Pointer& pointer) {
    constexpr float AcrossTheHub = 90;  // degrees in one drag
    if (id != pointer.Id) return;
    const Vec2 before = std::exchange(grip, pointer.Position - Vec2(WheelImage->Position()));
    const float turn = Degrees(std::atan2(before.x * grip.y - before.y * grip.x, Dot(before, grip)));
    if (std::abs(turn) <= AcrossTheHub) SetAngle(currWheelAngle + turn);
}

void SteeringWheel::OnPointerUp(const Pointer& pointer) {
    if (id == pointer.Id) Release();
}

void SteeringWheel::Release() {
    if (std::exchange(id, std::nullopt) && WheelImage) WheelImage->SetLocalPosition(wheelStartPos);
}

void SteeringWheel::OnPhysicsStep() {
    if (!id && currWheelAngle != 0) SetAngle(Lerp(currWheelAngle, 0, Time::Delta() * WheelMoveSmoothness));
}

void SteeringWheel::SetAngle(float degrees) {
    currWheelAngle = Clamp(degrees, -MaxMinRotationAngle, MaxMinRotationAngle);
    horizontalVirtualAxis.Set(MaxMinRotationAngle > 0 ? -currWheelAngle / MaxMinRotationAngle : 0);
    WheelImage->SetLocalEuler({0, 0, currWheelAngle});
}

}  // namespace Game::Character
