#pragma once

#include "art/people/Form.h"

namespace Art {

/// The naked shape of a person.
struct Physique {
    Profile Trunk;       ///< from the seat to the top of the neck
    float ShoulderSpan;  ///< m between the shoulder joints
    float ArmGirth, LegGirth;
    float Softness;  ///< of the face: 0 has a square jaw and heavy brows, 1 a fine chin and wide eyes

    static const Physique Athlete, Man, Woman;
    /// A broad man with a belly, and a slight build of either sex.
    static const Physique Heavy, Slender;

    /// The trunk starts at the waist, and each leg brings its half of the pelvis.
    Form TrunkForm(Detail detail) const;
    Form RightLegForm(Detail detail) const;
    /// Hangs straight down from the shoulder joint, which is its origin.
    Form RightArmForm(Detail detail) const;
};

/// Heights on the trunk and the legs, in metres above the ground.
namespace Level {
inline constexpr float Ankle = 0.085f, Knee = 0.51f, Waist = 0.99f, Collar = 1.515f;
}

/// Heights on the hanging arm, in metres above the shoulder joint.
namespace ArmLevel {
inline constexpr float Wrist = -0.55f, Elbow = -0.29f, Top = 0.058f;
}

}  // namespace Art
