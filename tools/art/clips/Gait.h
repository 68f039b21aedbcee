#pragma once

#include "art/clips/Clip.h"

namespace Art {

/// A looping walk or run of two steps, worked out from where the feet touch the ground. Every gait has the body
/// over its left foot at time 0 and over its right halfway through, so any two of them blend.
struct Gait {
    std::string Name;
    float Cycle = 1;     ///< s for both steps
    Vec3 Velocity;       ///< m/s, in the person's own frame
    float TurnRate = 0;  ///< degrees a second, to the right
    Posture Carriage;    ///< what the body swings around; its pelvis's yaw also turns the feet

    // Feet, in metres and degrees
    float Contact = 0.6f;  ///< share of the cycle that a foot is down; below a half there is flight
    float Track = 0.08f;   ///< from the middle to each foot
    float Trail = 0;       ///< how far behind the hips the middle of a foot's contact lies
    float Lift = 0.05f;    ///< of the foot as it swings through
    float Kick = 0;        ///< further lift just after it leaves the ground
    float Strike = -15;    ///< pitch of the landing foot
    float Push = 40;       ///< pitch of the leaving foot

    // Body, in metres and degrees to either side of the carriage
    float Bob = 0;  ///< height gained over the standing foot; a run sinks there, so its bob is negative
    float Sway = 0;
    float HipTwist = 0, HipDrop = 0;
    float ShoulderTwist = 0;
    float ArmSwing = 0, ElbowSwing = 0;
    float Bank = 0;  ///< lean of the whole body to the right, about the feet

    /// A copy under another name, after `change(Gait&)`.
    template <class Change>
    Gait As(std::string name, Change change) const {
        Gait changed = *this;
        changed.Name = std::move(name);
        change(changed);
        return changed;
    }

    operator Clip() const;
};

}  // namespace Art
