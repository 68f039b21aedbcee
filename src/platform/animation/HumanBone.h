#pragma once

#include <string_view>

namespace Platform {

/// The bones that code asks for in the skeleton that all humanoids share.
enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftForearm,
    LeftHand,
    RightUpperArm,
    RightForearm,
    RightHand,
    LeftThigh,
    LeftShin,
    LeftFoot,
    LeftToes,
    RightThigh,
    RightShin,
    RightFoot,
    RightToes,
};

inline constexpr int HumanBoneCount = static_cast<int>(HumanBone::RightToes) + 1;

/// The name of its object.
constexpr std::string_view BoneName(HumanBone bone) {
    constexpr std::string_view Names[HumanBoneCount] = {
        "hips",   "spine",       "chest",     "neck",   "head",    "upper_arm.L", "forearm.L",
        "hand.L", "upper_arm.R", "forearm.R", "hand.R", "thigh.L", "shin.L",      "foot.L",
        "toe.L",  "thigh.R",     "shin.R",    "foot.R", "toe.R"};
    return Names[static_cast<int>(bone)];
}

}  // namespace Platform
