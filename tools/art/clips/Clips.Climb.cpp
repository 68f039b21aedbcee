/*
 * Builds the clips for clinging to a wall, moving up, down and sideways on it, and getting over an
 * obstacle. Limb constants make up whole-body postures, postures become timed keys, and
 * ClimbClips() returns the finished clips. Hand-over-hand and sideways movement is posed for one
 * side and mirrored for the other. A looping clip ends on the posture that it began with, so its
 * first and last keys must change together.
 */
#include "art/clips/Clips.h"

// A wall is 0.3 m in front of the body's origin. A vault does not travel: the game carries the body onto the obstacle
// between the clip's two events. Arms are {swing, spread, elbow, twist, wrist, palm}, and legs {swing, spread, knee,
// ankle}.
namespace Art {
namespace {

// clang-format off
constexpr Arm HighHand{146, 16, 20, 0, -16, 85}, MiddleHand{84, 44, 92, 30, -10, 70}, LowHand{8, 36, 124, 0, -30, 85},
              WideHand{112, 58, 36, 30, -16, 70};
constexpr Leg HighFoot{88, 42, 122, -10}, MiddleFoot{52, 30, 74, -4}, LowFoot{16, 10, 16, 24}, WideFoot{38, 42, 36, 6};

const Posture Clinging{.Shift = {0, 0, -.04f}, .Pelvis = {4, 0, 0}, .Bend = {2, 0, 0}, .Gaze = {-18, 0, 0},
                       .LeftArm = MiddleHand, .RightArm = HighHand, .LeftLeg = HighFoot, .RightLeg = MiddleFoot};
// The right hand is high while the left is low, and the left foot is high while the right is low,
// so opposite limbs work together. Scaling() gets the other reach by mirroring this one.
const Posture Reaching{.Shift = {-.04f, 0, -.02f}, .Pelvis = {4, 0, -8}, .Bend = {0, 0, 18}, .Gaze = {-34, 0, 0},
                       .LeftArm = LowHand, .RightArm = HighHand, .LeftLeg = HighFoot, .RightLeg = LowFoot};
const Posture Pulling{.Shift = {0, .04f, -.06f}, .Pelvis = {5, 0, 0}, .Gaze = {-30, 0, 0},
                      .LeftArm = {70, 50, 116, 30, 0, 70}, .RightArm = MiddleHand,
                      .LeftLeg = MiddleFoot, .RightLeg = {46, 28, 92, 14}};
const Posture Spread{.Shift = {0, -.04f, -.02f}, .Pelvis = {4, 0, -5}, .Gaze = {-8, 44, 0},
                     .LeftArm = WideHand, .RightArm = WideHand, .LeftLeg = WideFoot, .RightLeg = WideFoot};
const Posture Gathered{.Shift = {0, .05f, -.08f}, .Pelvis = {8, 0, 4}, .Gaze = {-8, 40, 0},
                       .LeftArm = {118, 10, 56, 0, -16, 85}, .RightArm = {118, 10, 56, 0, -16, 85},
                       .LeftLeg = {52, 14, 80, -4}, .RightLeg = {52, 14, 80, -4}};

const Posture Diving{.Shift = {0, -.04f, 0}, .Pelvis = {26, 0, 0}, .Bend = {10, 0, 0}, .Gaze = {16, 0, 0},
                     .LeftArm = {70, 16, 44, 0, -20, 80}, .RightArm = {-30, 24, 60},
                     .LeftLeg = {4, 2, 22, 36}, .RightLeg = {76, 4, 100, 10}};
const Posture Hurdling{.Shift = {0, -.04f, 0}, .Pelvis = {28, -14, 12}, .Bend = {22, 18, 8}, .Gaze = {20, 0, 0},
                       .LeftArm = {48, 16, 8, 0, -50, 80}, .RightArm = {-10, 74, 40},
                       .LeftLeg = {96, -4, 130, 24}, .RightLeg = {116, 16, 112, 6}};
const Posture Grasping{.Shift = {0, -.06f, -.06f}, .Pelvis = {14, 0, 0}, .Bend = {10, 0, 0},
                       .LeftArm = {84, 18, 56, 0, -20, 80}, .RightArm = {84, 18, 56, 0, -20, 80},
                       .LeftLeg = {16, 2, 24, 30}, .RightLeg = {52, 6, 80, 10}};
const Posture Pressing{.Shift = {0, -.26f, -.18f}, .Pelvis = {42, 0, 0}, .Bend = {24, 0, 0}, .Gaze = {26, 0, 0},
                       .LeftArm = {62, 16, 10, 0, -60, 80}, .RightArm = {62, 22, 10, 0, -60, 80},
                       .LeftLeg = {70, 6, 100, 36}, .RightLeg = {128, 20, 136, 0}};
// clang-format on

/// Hand over hand. Each goes up in one half of the cycle, and pulls in the other.
Clip Scaling(std::string name, float speed, float gaze) {
    constexpr float Cycle = .52f;  ///< s
    // Traced on the right arm's swing, the cycle runs 146 at the reach, 84 in the pull, 8 at the
    // mirrored reach, 70 in the mirrored pull and 146 again. The fifth posture repeats the first,
    // which closes the loop.
    const Posture cycle[] = {Reaching, Pulling, Reaching.Mirrored(), Pulling.Mirrored(), Reaching};
    KeyPoses clip{.Name = std::move(name), .Loop = true, .Velocity = Up * speed, .Lag = 0};
    for (int step = 0; step <= 4; ++step) {
        // Going down plays the same postures backwards, so step 1 takes cycle[3]. The keys are .13
        // s apart either way.
        clip.Keys.push_back({Cycle * step / 4, cycle[speed > 0 ? step : 4 - step]});
        // This replaces the postures' own pitch of -34 or -30, so the head holds one angle through
        // the cycle: -32 looks up on the way up, 30 looks down on the way down.
        clip.Keys.back().Body.Gaze.x = gaze;
    }
    return clip;
}

Clip Cling() {
    const Posture inhaled = Clinging + Posture{.Shift = {0, .015f, 0}, .Bend = {-3, 0, 0}};
    return KeyPoses{.Name = "Cling", .Loop = true, .Keys = {{0, Clinging}, {1.3f, inhaled}, {2.6f, Clinging}}};
}

/// It goes on after the body has arrived, and travels, so that fading from it into a run loses no speed.
Clip Vault(std::string name, const Posture& takeOff, const Posture& over, float seconds) {
    // The weights add up to 1, which keeps the result a blend between the two postures.
    const Posture arrived = Crouching() * .6f + Standing() * .4f;
    // The times scale with the length, except ClimbStart. For .44 s the body is over the obstacle
    // at .18 s, ClimbEnd fires at .38 s, the arrival is at .44 s and its posture is held until .66
    // s.
    return KeyPoses{.Name = std::move(name),
                    .Velocity = {0, 0, 4},
                    .Keys = {{0, takeOff}, {.42f * seconds, over}, {seconds, arrived}, {1.5f * seconds, arrived}},
                    .Events = {{.01f, "ClimbStart"}, {.87f * seconds, "ClimbEnd"}}};
}

}  // namespace

std::vector<Clip> ClimbClips() {
    // The left clip is made from this one, so its timing and postures are set here for both
    // directions.
    const Clip sideways = KeyPoses{.Name = "ClimbRight",
                                   .Loop = true,
                                   .Velocity = {2.2f, 0, 0},
                                   .Keys = {{0, Spread}, {.26f, Gathered}, {.52f, Spread}}};
    return {
        Cling(),
        Scaling("ClimbUp", 3.6f, -32),
        Scaling("ClimbDown", -3.2f, 30),
        sideways,
        sideways.Mirrored("ClimbLeft"),
        KeyPoses{
            .Name = "ClimbOver", .Velocity = {0, 3.8f, 0}, .Keys = {{0, Grasping}, {.19f, Pressing}, {.48f, Hurdling}}},
        Vault("VaultLow", Diving, Hurdling, .44f),
        Vault("VaultMedium", Grasping, Pressing, .6f),
    };
}

}  // namespace Art
