#include "player/pose/MyCustomIK.h"

namespace Game::Character {
namespace {

constexpr float LeastMove = 0.01f;  ///< m
constexpr float Slack = 0.0001f;    ///< m by which an arm stays short of straight

/// Turns a bone so that its end lies on the way to a point.
void Point(SceneObject& bone, const SceneObject& end, Vec3 point) {
    bone.SetRotation(FromToRotation(end.Position() - bone.Position(), point - bone.Position()) * bone.Rotation());
}

}  // namespace

void MyCustomIK::Limb::Describe(Fields<Limb>& fields) {
    fields.Add("upperArm", &Limb::upperArm);
    fields.Add("forearm", &Limb::forearm);
    fields.Add("hand", &Limb::hand);
    fields.Add("target", &Limb::target);
    fields.Add("elbowTarget", &Limb::elbowTarget);
    fields.Add("IsEnabled", &Limb::IsEnabled);
}

void MyCustomIK::OnAfterFrame() {
    for (Limb& limb : Limbs) {
        if (limb.IsEnabled && limb.target && limb.NeedToRecalculate(Object())) limb.CalculateIK(Object());
    }
}

bool MyCustomIK::Limb::NeedToRecalculate(const SceneObject& body) const {
    return Distance(body.ToLocalPoint(target->Position()), LastFrameTargetPosition) > LeastMove ||
           Distance(body.ToLocalPoint(ElbowHint()), LastFrameElbowTargetPosition) > LeastMove;
}

Vec3 MyCustomIK::Limb::ElbowHint() const {
    return elbowTarget ? elbowTarget->Position() : forearm->Position();
}

void MyCustomIK::Limb::CalculateIK(const SceneObject& body) {
    const Vec3 shoulder = upperArm->Position(), way = target->Position() - shoulder;
    const float upper = Distance(shoulder, forearm->Position());
    const float lower = Distance(forearm->Position(), hand->Position());
    const float reach = std::max(std::min(Length(way), upper + lower - Slack), Slack);

    // The law of cosines gives how far along the way the elbow lies.
    const float along = Clamp((upper * upper - lower * lower + reach * reach) / (2 * reach), -upper, upper);
    const Vec3 aside = Normalized(ProjectOnPlane(ElbowHint() - shoulder, way));
    const float bend = std::sqrt(std::max(upper * upper - along * along, 0.f));
    Point(*upperArm, *forearm, shoulder + Normalized(way) * along + aside * bend);
    Point(*forearm, *hand, target->Position());
    hand->SetRotation(target->Rotation());

    LastFrameTargetPosition = body.ToLocalPoint(target->Position());
    LastFrameElbowTargetPosition = body.ToLocalPoint(ElbowHint());
}

}  // namespace Game::Character
