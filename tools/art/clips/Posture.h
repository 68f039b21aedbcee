#pragma once

#include "art/people/Skeleton.h"

namespace Art {

// Angles are degrees and lengths metres. Arms and legs are written as if on the right, so that "outward" means the
// same on both sides. Everything here is a float, which lets postures be added and blended number by number.

struct Arm {
    float Swing = 0;   ///< forward; 180 is overhead
    float Spread = 0;  ///< outward
    float Elbow = 0;   ///< bend
    float Twist = 0;   ///< turns the forearm in towards the belly
    float Wrist = 0;   ///< bend towards the palm
    float Palm = 0;    ///< turns the palm from the thigh to the back
    float Shrug = 0;
};

struct Leg {
    float Swing = 0;  ///< forward
    float Spread = 0;
    float Knee = 0;
    float Ankle = 0;  ///< points the toes
};

/// A foot that is put somewhere, with the leg following.
struct Foothold {
    float Hold = 0;   ///< 1 obeys this, and 0 the leg's own angles
    Vec3 Place;       ///< of the sole under the ankle, on the ground that the clip travels over
    float Yaw = 0;    ///< to the right
    float Pitch = 0;  ///< above 0 it stands on its ball, below on its heel
};

/// A fist that is put somewhere, with the arm following.
struct Handhold {
    float Hold = 0;  ///< 1 obeys this, and 0 the arm's own angles
    Vec3 Place;      ///< of the middle of the fist, carried along by the body's travel and heading
    Vec3 Angles;     ///< pitch, yaw and roll of what it holds; with none, the knuckles lead and the thumb is on top
};

/// The hand bone of such a fist.
Pose WristOf(const Handhold& fist, bool isLeft);

/// One moment of a body.
struct Posture {
    Vec3 Travel;        ///< of the whole person since the clip began
    float Heading = 0;  ///< likewise, to the right
    Vec3 Shift;         ///< of the hips from where they are when standing straight
    Vec3 Pelvis;        ///< pitch (forward), yaw (right) and roll (left)
    Vec3 Bend;          ///< the same of the chest against the pelvis
    Vec3 Gaze;          ///< the same of the head, but against the heading, so that it stays level by itself
    Arm LeftArm, RightArm;
    Leg LeftLeg, RightLeg;
    Foothold LeftFoot, RightFoot;
    Handhold LeftFist, RightFist;

    /// The same with left and right exchanged.
    Posture Mirrored() const;

    /// A copy after `change(Posture&)`.
    template <class Change>
    Posture With(Change change) const {
        Posture changed = *this;
        change(changed);
        return changed;
    }
};

Posture operator+(const Posture& a, const Posture& b);
Posture operator*(const Posture& posture, float factor);
inline Posture operator-(const Posture& a, const Posture& b) {
    return a + b * -1;
}

/// Where each bone is against its parent.
using BonePoses = std::array<Pose, BoneCount>;

BonePoses Solve(const Posture& posture);

/// Where a bone is on the ground that the clip travels over.
Pose Locate(const BonePoses& poses, Bone bone);

}  // namespace Art
