#include "art/clips/Clips.h"

// The physics lifts and drops the body, so these clips do not travel. Arms are {swing, spread, elbow, twist}, and
// legs {swing, spread, knee, ankle}.
namespace Art {
namespace {

// clang-format off
const Posture Springing{.Shift = {0, -.1f, 0}, .Pelvis = {14, 0, 0}, .Bend = {8, 0, 0},
                        .LeftArm = {-25, 18, 35}, .RightArm = {-25, 18, 35},
                        .LeftLeg = {38, 3, 52, -4}, .RightLeg = {34, 3, 50, -2}};
const Posture Stretched{.Pelvis = {2, 0, 0}, .Bend = {-9, 0, 0}, .Gaze = {-12, 0, 0},
                        .LeftArm = {50, 26, 70, 10}, .RightArm = {62, 24, 74, 10},
                        .LeftLeg = {14, 2, 22, 40}, .RightLeg = {-5, 2, 8, 48}};
const Posture Tucked{.Shift = {0, .02f, 0}, .Pelvis = {4, 6, 0}, .Bend = {9, -10, 0}, .Gaze = {4, 0, 0},
                     .LeftArm = {-8, 52, 52, 10}, .RightArm = {30, 48, 62, 10},
                     .LeftLeg = {74, 7, 104, 24}, .RightLeg = {22, 6, 82, 36}};

const Posture PushingOff{.Pelvis = {14, -8, 0}, .Bend = {0, 18, 0},
                         .LeftArm = {30, 16, 92, 16}, .RightArm = {-40, 18, 70},
                         .LeftLeg = {-14, 0, 18, 34}, .RightLeg = {56, 2, 92, 10}};
const Posture Striding{.Pelvis = {12, -12, 0}, .Bend = {-6, 26, 0}, .Gaze = {-4, 0, 0},
                       .LeftArm = {66, 22, 78, 16}, .RightArm = {-58, 30, 38},
                       .LeftLeg = {-26, 3, 52, 44}, .RightLeg = {88, 4, 96, 18}};
const Posture Reaching{.Pelvis = {6, -6, 0}, .Bend = {6, 12, 0}, .Gaze = {8, 0, 0},
                       .LeftArm = {36, 46, 52, 10}, .RightArm = {-26, 52, 42},
                       .LeftLeg = {0, 5, 84, 36}, .RightLeg = {58, 5, 58, 10}};

const Posture Falling{.Pelvis = {9, 3, 2}, .Bend = {5, -4, -3}, .Gaze = {20, 0, 0},
                      .LeftArm = {8, 74, 42, -25, -12}, .RightArm = {26, 62, 52, -15, 8},
                      .LeftLeg = {44, 9, 66, 22}, .RightLeg = {10, 8, 38, 32}};
// clang-format on

Clip Land() {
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
    return KeyPoses{.Name = "Land",
                    .Keys = {{0, touching}, {.14f, deepest, Ease::Out}, {.55f, Standing(), Ease::Smooth}}};
}

}  // namespace

std::vector<Clip> AirClips() {
    const Clip leap =
        KeyPoses{.Name = "LeapLeft", .Keys = {{0, PushingOff}, {.22f, Striding, Ease::Out}, {.75f, Reaching}}};
    return {
        KeyPoses{.Name = "Jump", .Keys = {{0, Springing}, {.16f, Stretched, Ease::Out}, {.6f, Tucked}}},
        leap,
        leap.Mirrored("LeapRight"),
        KeyPoses{.Name = "Fall",
                 .Loop = true,
                 .Lag = .12f,
                 .Keys = {{0, Falling}, {.6f, Falling.Mirrored()}, {1.2f, Falling}}},
        Land(),
    };
}

}  // namespace Art
