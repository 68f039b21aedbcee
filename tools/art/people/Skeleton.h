#pragma once

#include "art/kit/Model.h"

namespace Art {

/// The bones of every person, each after its parent. With no rotation anywhere a person stands upright with arms
/// hanging, and every bone has the model's axes: x to the right, y up along the bone, z out of the belly.
/// A bone's number is also its node's in a model, and its joint's in a binding.
// clang-format off
enum Bone : std::uint8_t {
    Rig, Hips, Spine, Chest, Neck, Head,
    RightShoulder, RightUpperArm, RightForearm, RightHand, RightThigh, RightShin, RightFoot, RightToe,
    LeftShoulder, LeftUpperArm, LeftForearm, LeftHand, LeftThigh, LeftShin, LeftFoot, LeftToe,
    BoneCount
};
// clang-format on

/// The same bone on the other side of the body; one in the middle is its own opposite.
Bone Opposite(Bone bone);

struct Skeleton {
    struct Joint {
        std::string Name;
        int Parent = Model::None;
        Vec3 Offset;  ///< m, from the parent
    };

    static constexpr float ArmSpread = 22;       ///< degrees in the bind pose, so that shoulders bend well either way
    static constexpr float HeelLength = 0.065f;  ///< m that the heel reaches behind the ankle

    std::array<Joint, BoneCount> Joints;

    /// Clips move only the rig and the hips, and turn the rest, so they fit shoulders of any width.
    explicit Skeleton(float shoulderSpan = 0.39f);

    /// Where a bone stands while meshes are made: upright, with the arms held a little away from the body.
    Pose BindPose(Bone bone) const;

    /// Begins an empty model with the bones, standing in the bind pose.
    Model ToModel() const;
};

/// A bound mesh of the right side, together with its image bound to the left.
Mesh BothSides(const Mesh& right);

/// The mesh, carried by one joint.
Mesh BoundTo(int joint, const Mesh& mesh);

}  // namespace Art
