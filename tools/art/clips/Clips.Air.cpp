/*
 * Holds the key poses for jumping, leaping, falling, landing and dying, and the timing that
 * strings them together. The poses and the helpers are private to this file; AirClips is the one
 * way out, so a new clip must join its list. A leap is written for one side only and mirrored for
 * the other.
 */
#include "art/clips/Clips.h"

// The physics lifts and drops the body, so these clips do not rise. Arms are {swing, spread, elbow, twist}, and
// legs {swing, spread, knee, ankle}.
namespace Art {
namespace {

// clang-format off
const Posture Springing{.Shift = {0, -.13f, -.03f}, .Pelvis = {16, 0, 0}, .Bend = {10, 0, 0},
                        .LeftArm = {24, 16, 64, 10}, .RightArm = {24, 16, 64, 10},
                        .LeftLeg = {46, 3, 62, -30}, .RightLeg = {44, 3, 62, -32}};
const Posture Stretched{.Shift = {0, .07f, 0}, .Pelvis = {7, -4, 0}, .Bend = {-14, 10, 0}, .Gaze = {-16, 0, 0},
                        .LeftArm = {-34, 26, 22, 10}, .RightArm = {-26, 26, 30, 10},
                        .LeftLeg = {40, 2, 70, 36}, .RightLeg = {-2, 1, 8, 48}};
const Posture Tucked{.Shift = {0, .04f, 0}, .Pelvis = {8, 6, 0}, .Bend = {10, -12, 0}, .Gaze = {6, 0, 0},
                     .LeftArm = {-24, 44, 58, 10}, .RightArm = {24, 42, 76, 10},
                     .LeftLeg = {88, 8, 116, 26}, .RightLeg = {26, 7, 88, 38}};

// The left leg pushes from behind while the right knee comes forward. The left arm goes with the
// right leg, and the chest turns against the hips, as in a run.
const Posture PushingOff{.Pelvis = {14, -8, 0}, .Bend = {0, 18, 0},
                         .LeftArm = {30, 16, 92, 16}, .RightArm = {-40, 18, 70},
                         .LeftLeg = {-14, 0, 18, 34}, .RightLeg = {56, 2, 92, 10}};
const Posture Striding{.Pelvis = {12, -12, 0}, .Bend = {-6, 26, 0}, .Gaze = {-4, 0, 0},
                       .LeftArm = {66, 22, 78, 16}, .RightArm = {-58, 30, 38},
                       .LeftLeg = {-26, 3, 52, 44}, .RightLeg = {88, 4, 96, 18}};
const Posture Reaching{.Pelvis = {6, -6, 0}, .Bend = {6, 12, 0}, .Gaze = {8, 0, 0},
                       .LeftArm = {36, 46, 52, 10}, .RightArm = {-26, 52, 42},
                       .LeftLeg = {0, 5, 84, 36}, .RightLeg = {58, 5, 58, 10}};

// The wind lifts first one arm and then the other, while the legs feel for the ground.
const Posture Falling{.Pelvis = {13, 5, 3}, .Bend = {8, -9, -6}, .Gaze = {24, 0, 0},
                      .LeftArm = {-22, 72, 66, -75, -14}, .RightArm = {22, 46, 70, -20, 12},
                      .LeftLeg = {70, 11, 98, 24}, .RightLeg = {12, 8, 36, 36}};
// Falling with the arms' roles exchanged: the right arm is now the one flung wide, at 76 against
// 48, and the left leg has begun to straighten.
const Posture Tipping{.Pelvis = {16, -3, -3}, .Bend = {5, 7, 6}, .Gaze = {21, 0, 0},
                      .LeftArm = {12, 48, 62, -25, 12}, .RightArm = {-14, 76, 60, -70, -14},
                      .LeftLeg = {50, 9, 62, 16}, .RightLeg = {24, 11, 72, 42}};
// clang-format on

Clip Land() {
    // Scales one crouch, so that first contact and the lowest point lie on the same path. A depth
    // of .1 lowers the body by .034 and tips the pelvis by 2.8 degrees; a depth of 1 gives .34 and
    // 28.
    const auto sunk = [](float depth) {
        return Standing().With([&](Posture& body) {
            body.Shift += Vec3(0, -.34f, -.1f) * depth;
            body.Pelvis.x += 28 * depth;
            body.Bend.x += 20 * depth;
            body.Gaze.x += 18 * depth;
        });
    };
    const Posture touching = sunk(.1f).With([](Posture& body) {
        body.LeftArm = body.RightArm = {18, 54, 40};
        body.LeftFoot.Pitch = body.RightFoot.Pitch = 22;
    });
    const Posture deepest = sunk(1).With([](Posture& body) { body.LeftArm = body.RightArm = {44, 26, 48, 16}; });
    // The drop takes .14 s and slows into the crouch, as if the legs brake it; rising again takes
    // .41 s.
    return KeyPoses{.Name = "Land",
                    .Keys = {{0, touching}, {.14f, deepest, Ease::Out}, {.55f, Standing(), Ease::Smooth}}};
}

/// The knees give way, and he falls on his back.
Clip Die() {
    const Posture struck = Standing().With([](Posture& body) {
        body.Shift = {0, -.06f, -.08f};
        body.Bend.x = -16;
        body.Gaze.x = -26;
        body.LeftArm = body.RightArm = {30, 30, 50};
    });
    // He hangs here for an instant, because the next key arrives with Ease::In and so starts from
    // rest. He reaches the ground still moving, and as the last key repeats that pose, the flow
    // carries him about 4% past it before he settles at 1 s.
    const Posture sagging = Standing().With([](Posture& body) {
        body.Shift = {0, -.5f, -.3f};
        body.Pelvis.x = -14;
        body.Bend.x = 30;
        body.Gaze.x = 24;
        body.LeftArm = body.RightArm = {44, 24, 30};
    });
    // clang-format off
    const Posture lying{.Shift = {0, -.82f, -.55f}, .Pelvis = {-88, 0, 0}, .Gaze = {-86, 0, 0},
                        .LeftArm = {-4, 58, 14}, .RightArm = {-4, 30, 10},
                        .LeftLeg = {2, 10, 8, 34}, .RightLeg = {18, 6, 40, 40}};
    // clang-format on
    return KeyPoses{
        .Name = "Die",
        .Keys = {{0, Standing()}, {.14f, struck, Ease::Out}, {.5f, sagging}, {.85f, lying, Ease::In}, {1, lying}}};
}

}  // namespace

// The leap covers 6.5 m in its 1.3 s. Its two equal last keys do not freeze him: the flow through
// .75 s carries the limbs about 7% past the pose and back, so the right thigh swings from 58 to
// nearly 56 and returns.
std::vector<Clip> AirClips() {
    // A leap travels at the pace of a run, so that fading from it into one loses no speed.
    const Clip leap =
        KeyPoses{.Name = "LeapLeft",
                 .Velocity = {0, 0, 5},
                 .Keys = {{0, PushingOff}, {.22f, Striding, Ease::Out}, {.75f, Reaching}, {1.3f, Reaching}}};
    // Fall must end on the pose it starts with, or the loop would jump. The changes on either side
    // of each of its keys cancel out, so he pauses at both poses, while the long lag keeps elbows
    // and wrists trailing.
    return {
        KeyPoses{.Name = "Jump", .Keys = {{0, Springing}, {.16f, Stretched, Ease::Out}, {.6f, Tucked}}},
        leap,
        leap.Mirrored("LeapRight"),
        KeyPoses{.Name = "Fall", .Loop = true, .Lag = .12f, .Keys = {{0, Falling}, {.6f, Tipping}, {1.2f, Falling}}},
        Land(),
        Die(),
    };
}

}  // namespace Art
