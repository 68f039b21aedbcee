#include "player/pose/MyCustomIK.h"

namespace Game::Character {
namespace {

constexpr float LeastMove = 0.01f;  ///< m that a target must move to be followed
constexpr float Slack = 0.0001f;    ///< m by which an arm stays short of straight

}  // namespace

void MyCustomIK::Limb::Describe(Fields<Limb>& fields) {
    fields.Add("LimbName", &Limb::LimbName);
    fields.Add("upperArm", &Limb::upperArm);
    fields.Add("forearm", &Limb::forearm);
    fields.Add("hand", &Limb::hand);
    fields.Add("target", &Limb::target);
    fields.Add("elbowTarget", &Limb::elbowTarget);
    fields.Add("IsEnabled", &Limb::IsEnabled);
    fields.Add("Weight", &Limb::Weight);
    fields.Watch("targetRelativeStartPosition", &Limb::targetRelativeStartPosition);
    fields.Watch("parentForAxis", &Limb::parentForAxis);
}

void MyCustomIK::OnStart() {
    for (Limb& limb : Limbs) limb.Initialialization(*this);
}

void MyCustomIK::OnAfterFrame() {
    for (Limb& limb : Limbs) {
        if (limb.IsEnabled && limb.IsReady() && limb.NeedToRecalculate(Object())) limb.CalculateIK(Object());
    }
}

// The limb

void MyCustomIK::Limb::Initialialization(MyCustomIK& IKObject) {
    if (!upperArm || !forearm || !hand) return Log::Error("The limb \"{}\" lacks a bone", LimbName);
    upperArmStartRotation = upperArm->Rotation();
    forearmStartRotation = forearm->Rotation();
    handStartRotation = hand->Rotation();
    elbowTargetRelativeStartPosition = ElbowHint() - upperArm->Position();

    parentForAxis = SceneObject::Create("IK_" + LimbName, IKObject.Object());
    upperArmAxisCorrection = SceneObject::Create("upperArmAxisCorrection_" + LimbName, parentForAxis);
    forearmAxisCorrection = SceneObject::Create("forearmAxisCorrection_" + LimbName, upperArmAxisCorrection);
    handAxisCorrection = SceneObject::Create("handAxisCorrection_" + LimbName, forearmAxisCorrection);

    LastFrameTargetPosition = LastFrameElbowTargetPosition = Zero;
}

bool MyCustomIK::Limb::NeedToRecalculate(const SceneObject& ParentBodyTransform) const {
    // Without a target there is nothing to compare, and the solve only forgets the old one.
    if (!target) return true;
    return Distance(ParentBodyTransform.ToLocalPoint(target->Position()), LastFrameTargetPosition) > LeastMove ||
           Distance(ParentBodyTransform.ToLocalPoint(ElbowHint()), LastFrameElbowTargetPosition) > LeastMove;
}

void MyCustomIK::Limb::CalculateIK(const SceneObject& ParentBodyTransform) {
    if (!target) {
        targetRelativeStartPosition = Zero;
        return;
    }
    if (targetRelativeStartPosition == Zero) targetRelativeStartPosition = target->Position() - upperArm->Position();
    const float shoulderAngle = ShoulderAngle();

    const Saved saved = Save();
    TakeStartPose();
    AlignFrames(saved);
    PutTargetsBack(saved);
    Bend(shoulderAngle);
    Weight = Clamp01(Weight);
    GiveBonesBack(saved);

    LastFrameTargetPosition = ParentBodyTransform.ToLocalPoint(target->Position());
    LastFrameElbowTargetPosition = ParentBodyTransform.ToLocalPoint(ElbowHint());
}

/// Without an elbow target, the elbow itself, so that it stays on the side where it is.
Vec3 MyCustomIK::Limb::ElbowHint() const {
    return elbowTarget ? elbowTarget->Position() : forearm->Position();
}

/// Degrees between the way to the target and the upper arm, by the law of cosines. A way of no length, a bone of
/// none, or a target nearer than the arm can fold, leaves the arm pointing straight along the way.
float MyCustomIK::Limb::ShoulderAngle() const {
    const float a = Distance(upperArm->Position(), forearm->Position());
    const float b = Distance(forearm->Position(), hand->Position());
    const float c = std::min(Distance(upperArm->Position(), target->Position()), a + b - Slack);
    if (!(a > 0) || !(c > 0)) return 0;
    return Degrees(std::acos(Clamp((a * a - b * b + c * c) / (2 * c) / a, -1, 1)));
}

MyCustomIK::Limb::Saved MyCustomIK::Limb::Save() const {
    Saved saved{.TargetPosition = target->Position(), .ElbowTargetPosition = ElbowHint()};
    const Ref<SceneObject> bones[] = {upperArm, forearm, hand};
    for (int i = 0; i < 3; ++i) {
        saved.Parents[i] = bones[i]->Parent();
        saved.LocalPositions[i] = bones[i]->LocalPosition();
        saved.LocalScales[i] = bones[i]->LocalScale();
        saved.SiblingIndices[i] = bones[i]->SiblingIndex();
    }
    return saved;
}

/// Puts the targets where they were, and the bones as they lay, when the arm was first seen.
void MyCustomIK::Limb::TakeStartPose() {
    const Vec3 shoulder = upperArm->Position();
    target->SetPosition(shoulder + targetRelativeStartPosition);
    if (elbowTarget) elbowTarget->SetPosition(shoulder + elbowTargetRelativeStartPosition);
    upperArm->SetRotation(upperArmStartRotation);
    forearm->SetRotation(forearmStartRotation);
    hand->SetRotation(handStartRotation);
}

/// Lays each frame's forward axis along its bone in the start pose, and hangs the bone from it.
void MyCustomIK::Limb::AlignFrames(const Saved& saved) {
    parentForAxis->SetPosition(upperArm->Position());
    parentForAxis->LookAt(saved.TargetPosition, saved.ElbowTargetPosition - upperArm->Position());

    upperArmAxisCorrection->SetPosition(upperArm->Position());
    upperArmAxisCorrection->LookAt(forearm->Position());
    upperArm->SetParent(upperArmAxisCorrection);
    forearmAxisCorrection->SetPosition(forearm->Position());
    forearmAxisCorrection->LookAt(hand->Position());
    forearm->SetParent(forearmAxisCorrection);
    handAxisCorrection->SetPosition(hand->Position());
    hand->SetParent(handAxisCorrection);
}

void MyCustomIK::Limb::PutTargetsBack(const Saved& saved) {
    target->SetPosition(saved.TargetPosition);
    if (elbowTarget) elbowTarget->SetPosition(saved.ElbowTargetPosition);
}

/// Aims the upper arm at the target, then lifts it towards the elbow target by the shoulder angle, about the axis of
/// the frame on the shoulder; the forearm then reaches the rest of the way.
void MyCustomIK::Limb::Bend(float shoulderAngle) {
    upperArmAxisCorrection->LookAt(target->Position());
    const Vec3 angles = upperArmAxisCorrection->LocalEuler();
    upperArmAxisCorrection->SetLocalEuler({angles.x - shoulderAngle, angles.y, angles.z});
    upperArmAxisCorrection->LookAt(forearmAxisCorrection->Position());
    forearmAxisCorrection->LookAt(target->Position());
    handAxisCorrection->SetRotation(target->Rotation());
    upperArmAxisCorrection->LookAt(forearmAxisCorrection->Position());
}

/// Each bone goes back to its own parent and its place among its siblings, keeping the turn that it was given.
void MyCustomIK::Limb::GiveBonesBack(const Saved& saved) {
    const Ref<SceneObject> bones[] = {upperArm, forearm, hand};
    for (int i = 0; i < 3; ++i) {
        bones[i]->SetParent(saved.Parents[i]);
        bones[i]->SetSiblingIndex(saved.SiblingIndices[i]);
        bones[i]->SetLocalScale(saved.LocalScales[i]);
        bones[i]->SetLocalPosition(saved.LocalPositions[i]);
    }
    hand->SetRotation(target->Rotation());
}

}  // namespace Game::Character
