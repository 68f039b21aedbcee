/*
 * Builds the bones and binds meshes to them. Only the middle and the right side are written out;
 * the constructor derives the left, and Opposite, which relies on both sides being numbered in the
 * same order, links the two for joints and vertex weights alike.
 */
#include "art/people/Skeleton.h"

namespace Art {
namespace {

constexpr int BonesPerSide = LeftShoulder - RightShoulder;

// The comparisons count as 0 or 1, giving 22 degrees for the right upper arm, -22 for the left and
// 0 for the rest.
Quat BindRotation(int bone) {
    return FromEuler(0, 0, Skeleton::ArmSpread * ((bone == RightUpperArm) - (bone == LeftUpperArm)));
}

}  // namespace

Bone Opposite(Bone bone) {
    if (bone < RightShoulder || bone >= BoneCount) return bone;
    // There are 8 bones a side, so RightThigh, 10, pairs with LeftThigh, 18.
    return Bone(bone < LeftShoulder ? bone + BonesPerSide : bone - BonesPerSide);
}

Skeleton::Skeleton(float shoulderSpan)
    : Joints{{
          {"metarig"},
          {"hips", Rig, {0, 0.98f, 0}},
          {"spine", Hips, {0, 0.10f, 0}},
          {"chest", Spine, {0, 0.17f, 0}},
          {"neck", Chest, {0, 0.26f, -0.01f}},
          {"head", Neck, {0, 0.09f, 0.01f}},
          {"shoulder", Chest, {0.04f, 0.19f, -0.01f}},
          {"upper_arm", RightShoulder, {shoulderSpan / 2 - 0.04f, -0.01f, 0}},
          {"forearm", RightUpperArm, {0, -0.29f, 0}},
          {"hand", RightForearm, {0, -0.255f, 0}},
          {"thigh", Hips, {0.092f, -0.05f, 0}},
          {"shin", RightThigh, {0, -0.42f, 0}},
          {"foot", RightShin, {0, -0.42f, 0}},
          {"toe", RightFoot, {0, -0.07f, 0.125f}},
      }} {
    for (int bone = RightShoulder; bone < LeftShoulder; ++bone) {
        Joint& right = Joints[bone];
        // Copy first, rename after: otherwise the left name would end in ".R.L". The shoulder's
        // parent, the chest, is its own opposite.
        Joints[Opposite(Bone(bone))] = {right.Name + ".L", Opposite(Bone(right.Parent)), right.Offset * Vec3(-1, 1, 1)};
        right.Name += ".R";
    }
}

Pose Skeleton::BindPose(Bone bone) const {
    const Joint& joint = Joints[bone];
    // Climbs parent by parent and stops at the rig, whose parent is no bone.
    return (bone == Rig ? Pose() : BindPose(Bone(joint.Parent))) * Pose{joint.Offset, BindRotation(bone)};
}

Model Skeleton::ToModel() const {
    Model model;
    for (int bone = 0; bone < BoneCount; ++bone)
        model.AddNode({Joints[bone].Name, Joints[bone].Parent, Joints[bone].Offset, BindRotation(bone)});
    return model;
}

Mesh BothSides(const Mesh& right) {
    return right + right.Mirrored().Changed([](Vertex& corner) {
        for (std::uint8_t& joint : corner.Skin.Joints) joint = Opposite(Bone(joint));
    });
}

Mesh BoundTo(int joint, const Mesh& mesh) {
    return mesh.Changed([&](Vertex& corner) { corner.Skin = Binding::To(joint); });
}

}  // namespace Art
