/*
 * Turns the circling of one finger around a hub into a wheel angle, and that into an axis value. A
 * press moves the wheel under the finger, each drag adds the angle swept since the last one, and
 * release puts the wheel back in its place. The angle outlives the release and is unwound in
 * physics steps while no finger holds the wheel. SetAngle keeps the angle, the axis and the
 * picture in step.
 */
#include "camera/controls/SteeringWheel.h"

#include "platform/ui/UiRect.h"

namespace Game::Character {

void SteeringWheel::Describe(Fields<SteeringWheel>& fields) {
    fields.Add("WheelImage", &SteeringWheel::WheelImage);
    fields.Add("MaxMinRotationAngle", &SteeringWheel::MaxMinRotationAngle, Above(0));
    fields.Add("WheelMoveSmoothness", &SteeringWheel::WheelMoveSmoothness, AtLeast(0));
    fields.Add("horizontalAxisName", &SteeringWheel::horizontalAxisName);
    fields.Watch("currWheelAngle", &SteeringWheel::currWheelAngle);
}

void SteeringWheel::OnEnabled() {
    horizontalVirtualAxis.Register(horizontalAxisName);
}

void SteeringWheel::OnDisabled() {
    Release();
    horizontalVirtualAxis.Remove();
}

void SteeringWheel::OnPointerDown(const Pointer& pointer) {
    if (id || !WheelImage) return;
    id = pointer.Id;
    // The wheel comes to the finger, so that its rim lies under it.
    const float radius = UiRect::Of(*WheelImage).Size().y / 2 * WheelImage->WorldScale().y;
    wheelStartPos = WheelImage->LocalPosition();
    // With a radius of 100, a hub at (300, 300) and a finger at (340, 300), the grip is (100, 0)
    // and the hub moves to (240, 300).
    grip = Normalized(pointer.Position - Vec2(WheelImage->Position())) * radius;
    WheelImage->SetPosition({pointer.Position - grip, 0});
}

void SteeringWheel::OnDrag(const Pointer& pointer) {
    constexpr float AcrossTheHub = 90;  // degrees in one drag
    if (id != pointer.Id || !WheelImage) return;
    // Stored even when the turn is then dropped as too large, so that a jump across the hub is not
    // counted in the next drag. From (0, 100) to (100, 100) the turn is 45 degrees clockwise.
    const Vec2 before = std::exchange(grip, pointer.Position - Vec2(WheelImage->Position()));
    // The screen counts anticlockwise, with y up; a driver counts clockwise.
    const float clockwise = -Degrees(std::atan2(before.x * grip.y - before.y * grip.x, Dot(before, grip)));
    if (std::abs(clockwise) <= AcrossTheHub) SetAngle(currWheelAngle + clockwise);
}

void SteeringWheel::OnPointerUp(const Pointer& pointer) {
    if (id == pointer.Id) Release();
}

void SteeringWheel::Release() {
    // The start position means something only after a press, so a wheel that is not held stays
    // where it is.
    if (std::exchange(id, std::nullopt) && WheelImage) WheelImage->SetLocalPosition(wheelStartPos);
}

void SteeringWheel::OnPhysicsStep() {
    // Lerp stops at its end: a long step takes it straight, and never past.
    if (!id && currWheelAngle != 0) SetAngle(Lerp(currWheelAngle, 0, Time::Delta() * WheelMoveSmoothness));
}

void SteeringWheel::SetAngle(float degrees) {
    // Turning on past the limit is not added up, so turning back answers at once.
    currWheelAngle = Clamp(degrees, -MaxMinRotationAngle, MaxMinRotationAngle);
    UpdateVirtualAxes(currWheelAngle);
    if (WheelImage) WheelImage->SetLocalEuler({0, 0, -currWheelAngle});
}

void SteeringWheel::UpdateVirtualAxes(float value) {
    // At a limit of 540, 270 degrees give 0.5. The limit must not be zero, and the result stays
    // within -1..1 because SetAngle clamps first.
    horizontalVirtualAxis.Set(value / MaxMinRotationAngle);
}

}  // namespace Game::Character
