/*
 * Bends a two-bone arm after each frame so that the hand reaches for Target. This object is the
 * upper arm; Solve poses it and the forearm by the law of cosines from the lengths measured in
 * OnStart. OnAfterFrame then blends from the frame's own pose to the solved one and adds the
 * offsets.
 */
#include "city/helpers/RealFixedJoint.h"

namespace Game {
namespace {

constexpr float Slack = 0.1f;  // m that the arm stays short of straight

/// Turns a bone so that what it points at now comes to lie towards the target.
void Aim(SceneObject& bone, Vec3 tip, Vec3 target) {
    // The inverse takes the present direction to the forward axis, and the other rotation takes
    // that to the target's direction.
    const Quat turn = LookRotation(target - bone.Position()) * Inverse(LookRotation(tip - bone.Position()));
    bone.SetRotation(turn * bone.Rotation());
}

}  // namespace

void RealFixedJoint::Describe(Fields<RealFixedJoint>& fields) {
    fields.Add("Forearm", &RealFixedJoint::Forearm);
    fields.Add("Hand", &RealFixedJoint::Hand);
    fields.Add("Target", &RealFixedJoint::Target);
    fields.Add("RooTransform", &RealFixedJoint::RooTransform);
    fields.Add("OfsetRotation", &RealFixedJoint::OfsetRotation);
    fields.Add("ForearmOfsetRotation", &RealFixedJoint::ForearmOfsetRotation);
    fields.Add("HandOfsetRotation", &RealFixedJoint::HandOfsetRotation);
    fields.Add("Transition", &RealFixedJoint::Transition);
    fields.Add("elbowAngle", &RealFixedJoint::elbowAngle);
}

void RealFixedJoint::OnStart() {
    upperArmLength = Distance(Position(), Forearm->Position());
    forearmLength = Distance(Forearm->Position(), Hand->Position());
}

void RealFixedJoint::OnAfterFrame() {
    // Read before Solve overwrites them: the first two are where the blend starts, the third is
    // put back at the end.
    const Quat upperArm = Rotation(), forearm = Forearm->Rotation(), root = RooTransform->Rotation();
    RooTransform->SetEuler(OfsetRotation);
    if (Solve()) {
        // Transition 0 gives the frame's pose and 1 the solved one; the offsets below are added in
        // full either way.
        Object().SetRotation(Slerp(upperArm, Rotation(), Clamp01(Transition)));
        Forearm->SetRotation(Slerp(forearm, Forearm->Rotation(), Clamp01(Transition)));
        Forearm->SetEuler(Forearm->Euler() + ForearmOfsetRotation);
        Object().SetEuler(Object().Euler() + HandOfsetRotation);
    }
    RooTransform->SetRotation(root);
}

bool RealFixedJoint::Solve() {
    const Vec3 shoulder = Position(), target = Target->Position();
    Aim(Object(), Forearm->Position(), target);

    // With both bones 0.3 long and the target 1 away, reach is 0.5, the cosine about 0.83 and the
    // bend at the shoulder about 34 degrees.
    const float reach = std::min(Distance(shoulder, target), upperArmLength + forearmLength - Slack);
    const float cosine = (upperArmLength * upperArmLength - forearmLength * forearmLength + reach * reach) /
                         (2 * reach * upperArmLength);
    // No triangle exists when the target is too close: lengths 0.4 and 0.2 with reach 0.1 give
    // 1.625. Written as a negation, the test also turns away the NaN of 0 / 0.
    if (!(std::abs(cosine) <= 1)) return false;

    Object().RotateAround(shoulder, Object().Forward(), -Degrees(std::acos(cosine)));
    Aim(*Forearm, Hand->Position(), target);
    // Turning about the line from shoulder to target swings the elbow around it, while a hand on
    // the target stays there.
    Object().RotateAround(shoulder, target - shoulder, elbowAngle);
    return true;
}

}  // namespace Game
