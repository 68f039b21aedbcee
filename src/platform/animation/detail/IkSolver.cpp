/*
 * Bends an already posed humanoid so that it looks at a point and reaches for targets with its
 * hands. Solve turns the spine, chest, neck and head first, then the arms, which start from
 * wherever those turns have left the shoulders. Turn writes each rotation to its bone at once and
 * records it in `changes`, so later steps read up-to-date positions and Undo can take them back.
 */
#include "platform/animation/detail/IkSolver.h"

namespace Platform {
namespace {

constexpr float SteepestLook = 70;      ///< degrees up or down
constexpr float GiveUpLookFrom = 130;   ///< degrees to the side
constexpr float LongestReach = 0.999f;  ///< of the arm; a straight one would have no side to bend to

}  // namespace

void IkSolver::Solve(const Animator& animator, const IkGoals& goals) {
    using enum HumanBone;
    Look(animator, goals.Look);
    Reach(animator, LeftUpperArm, LeftForearm, LeftHand, goals.LeftHand);
    Reach(animator, RightUpperArm, RightForearm, RightHand, goals.RightHand);
}

void IkSolver::Undo() {
    for (; !changes.empty(); changes.pop_back()) {
        // Newest first, because an upper arm may have been turned twice and each record matches
        // only the rotation it left. A bone that has been posed anew since then keeps its new
        // rotation.
        const auto& [bone, before, after] = changes.back();
        if (bone && bone->LocalRotation() == after) bone->SetLocalPose({bone->LocalPosition(), before});
    }
}

void IkSolver::Turn(SceneObject& bone, Quat turn) {
    const Quat before = bone.LocalRotation(), world = bone.Rotation();
    // With world = parent * before, this makes parent * local equal turn * world.
    bone.SetLocalRotation(before * (Inverse(world) * turn * world));
    changes.push_back({bone, before, bone.LocalRotation()});
}

void IkSolver::Look(const Animator& animator, const LookGoal& goal) {
    if (!(goal.Weight > 0) || !IsFinite(goal.Position)) return;
    const Ref<SceneObject> head = animator.Bone(HumanBone::Head);
    if (!head) return;

    const Quat facing = animator.Rotation();
    const Vec3 towards = Inverse(facing) * (goal.Position - head->Position());
    const float yaw = Degrees(std::atan2(towards.x, towards.z));
    const float pitch = Degrees(std::atan2(-towards.y, Length(Flat(towards))));
    const float widest = 180 * (1 - Clamp01(goal.ClampWeight)), steepest = std::min(widest, SteepestLook);
    // The look lets go of a point that passes behind the back, or the head would whip from one shoulder to the other.
    const float hold = SmoothStep(1, 0, InverseLerp(std::max(widest, GiveUpLookFrom), 180, std::abs(yaw)));
    // With a ClampWeight of 0.5, `widest` is 90. A point at yaw 155 is midway between 130 and 180,
    // so `hold` is 0.5 and the yaw comes to 45 before Weight.
    const Vec3 angles =
        Vec3(Clamp(pitch, -steepest, steepest), Clamp(yaw, -widest, widest) * hold, 0) * Clamp01(goal.Weight);

    const float body = Clamp01(goal.BodyWeight), all = Lerp(body, 1, goal.HeadWeight);
    // These are running totals, not parts: with `body` 0.4 and HeadWeight 0.5, `all` is 0.7 and
    // the bones get 0.2, 0.4, 0.55 and 0.7 of the look.
    const std::pair<HumanBone, float> shares[] = {{HumanBone::Spine, body / 2},
                                                  {HumanBone::Chest, body},
                                                  {HumanBone::Neck, (body + all) / 2},
                                                  {HumanBone::Head, all}};
    Quat turned = NoRotation;
    for (const auto& [which, share] : shares) {
        const Ref<SceneObject> bone = animator.Bone(which);
        if (!bone || share == 0) continue;
        const Quat wanted = facing * FromEuler(angles * share) * Inverse(facing);
        // The bones above have already carried this one through `turned`, so only the difference
        // is added. The part of a missing bone falls to the next one.
        Turn(*bone, wanted * Inverse(turned));
        turned = wanted;
    }
}

void IkSolver::Reach(const Animator& animator, HumanBone upperArm, HumanBone forearm, HumanBone hand,
                     const HandGoal& goal) {
    if (!(goal.PositionWeight > 0 || goal.ElbowWeight > 0 || goal.RotationWeight > 0)) return;
    const Ref<SceneObject> upper = animator.Bone(upperArm), lower = animator.Bone(forearm), end = animator.Bone(hand);
    if (!upper || !lower || !end || !IsFinite(goal.Position)) return;

    const Vec3 shoulder = upper->Position();
    const Vec3 first = lower->Position() - shoulder, second = end->Position() - lower->Position();
    const Vec3 reach = Lerp(end->Position(), goal.Position, goal.PositionWeight) - shoulder;
    const float a = Length(first), b = Length(second);
    if (goal.PositionWeight > 0 && a > 0 && b > 0) {
        // The elbow bends on its own hinge until the arm is as long as the way, and then the shoulder aims it.
        const float c = std::min(Length(reach), (a + b) * LongestReach);
        // Law of cosines, with 0 for a straight arm: a = b = c = 0.3 gives acos(-0.5), or 120
        // degrees. The clamp covers a target nearer than the arm can fold.
        const float bend = Degrees(std::acos(Clamp((c * c - a * a - b * b) / (2 * a * b), -1, 1)));
        const Vec3 hinge = Normalized(Cross(first, second));
        Turn(*lower, AngleAxis(bend - Angle(first, second), hinge == Zero ? -upper->Right() : hinge));
        Turn(*upper, FromToRotation(end->Position() - shoulder, reach));
    }
    if (goal.ElbowWeight > 0) {
        // Turning about the line from shoulder to hand swings the elbow round and leaves the hand
        // in place.
        const Vec3 elbow = ProjectOnPlane(lower->Position() - shoulder, reach);
        const float swivel = SignedAngle(elbow, ProjectOnPlane(goal.Elbow - shoulder, reach), reach);
        Turn(*upper, AngleAxis(swivel * Clamp01(goal.ElbowWeight), reach));
    }
    if (goal.RotationWeight > 0) {
        Turn(*end, Slerp(end->Rotation(), goal.Rotation, goal.RotationWeight) * Inverse(end->Rotation()));
    }
}

}  // namespace Platform
