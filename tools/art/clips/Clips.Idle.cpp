/*
 * Builds the looping idle clips and defines the standing and crouching postures that other clips
 * are made from. Breathing() adds the same small sway and breath to either one, so a change to
 * Standing() also reaches the many clips that begin or end in it.
 */
#include "art/clips/Clips.h"

namespace Art {
namespace {

// clang-format off
/// To be added to a posture.
const Posture Inhaled{.Shift = {0, .001f, 0}, .Bend = {-2.6f, 0, 0}, .Gaze = {-1.2f, 0, 0},
                      .LeftArm = {.Swing = -2, .Spread = 1.2f, .Elbow = 3, .Shrug = 2.2f},
                      .RightArm = {.Swing = -2, .Spread = 1.2f, .Elbow = 3, .Shrug = 2.2f}};
// Left is -x: the shift goes toward the left foot, and the bend leans back against the tilt of the
// pelvis.
const Posture WeightOnLeft{.Shift = {-.024f, -.002f, 0}, .Pelvis = {0, -2, -2.4f}, .Bend = {0, 1, 3.4f}, .Gaze = {0, -5, 0}};
// clang-format on

/// Two breaths, while the weight goes from one foot to the other.
Clip Breathing(std::string name, const Posture& body) {
    const Posture onLeft = body + WeightOnLeft, onRight = body + WeightOnLeft.Mirrored();
    // The first and last keys are the same posture, so the loop closes without a jump.
    return KeyPoses{.Name = std::move(name),
                    .Loop = true,
                    .Lag = .25f,
                    .Keys = {{0, body}, {1.4f, onLeft + Inhaled}, {3, body}, {4.4f, onRight + Inhaled}, {6, body}}};
}

}  // namespace

// clang-format off
Posture Standing() {
    // The kick plants its left foot at this same place, so move both together or the foot slides.
    return {.Shift = {0, -.008f, .01f}, .Pelvis = {2, 4, 0}, .Bend = {-3, -3, 0},
            .LeftArm = {.Swing = -5, .Spread = 11, .Elbow = 20, .Twist = 14, .Wrist = 6, .Palm = 15},
            .RightArm = {.Swing = -7, .Spread = 11, .Elbow = 24, .Twist = 14, .Wrist = 6, .Palm = 15},
            .LeftFoot = {1, {-.135f, 0, .03f}, -9}, .RightFoot = {1, {.135f, 0, -.04f}, 15}};
}

Posture Crouching() {
    return {.Shift = {0, -.42f, -.12f}, .Pelvis = {30, 10, 0}, .Bend = {18, -8, 0}, .Gaze = {8, 0, 0},
            .LeftArm = {.Swing = 48, .Spread = 20, .Elbow = 68, .Twist = 26, .Wrist = 10, .Palm = 30},
            .RightArm = {.Swing = 30, .Spread = 24, .Elbow = 60, .Twist = 20, .Wrist = 10, .Palm = 30},
            .LeftFoot = {1, {-.15f, 0, .12f}, -10}, .RightFoot = {1, {.15f, 0, -.22f}, 18, 38}};
}
// clang-format on

std::vector<Clip> IdleClips() {
    return {Breathing("Idle", Standing()), Breathing("CrouchIdle", Crouching())};
}

}  // namespace Art
