#include "art/clips/Clips.h"

// He stands on his left foot throughout. Arms are {swing, spread, elbow, twist}, and legs {swing, spread, knee, ankle}.
namespace Art {
namespace {

// clang-format off
const Foothold Planted{1, {-.135f, 0, .03f}, -24};

const Posture WoundUp{.Shift = {-.07f, -.13f, -.03f}, .Pelvis = {20, 24, 0}, .Bend = {10, -20, 0}, .Gaze = {10, 0, 0},
                      .LeftArm = {-20, 34, 80, 10}, .RightArm = {56, 20, 96, 24},
                      .RightLeg = {-22, 8, 78, 34}, .LeftFoot = Planted};
const Posture Chambered{.Shift = {-.09f, -.05f, .02f}, .Pelvis = {-8, -4, 0}, .Bend = {24, 6, 0}, .Gaze = {8, 0, 0},
                        .LeftArm = {44, 26, 104, 24}, .RightArm = {6, 34, 92, 10},
                        .RightLeg = {98, 6, 126, -6}, .LeftFoot = Planted};
const Posture Thrust{.Shift = {-.07f, -.1f, .24f}, .Pelvis = {-32, -20, 0}, .Bend = {16, 26, 0}, .Gaze = {10, 0, 0},
                     .LeftArm = {52, 30, 108, 24}, .RightArm = {-58, 34, 24},
                     .RightLeg = {56, 16, 5, -16}, .LeftFoot = Planted};
const Posture DrawnBack{.Shift = {-.08f, -.06f, .07f}, .Pelvis = {-8, -6, 0}, .Bend = {12, 8, 0}, .Gaze = {4, 0, 0},
                        .LeftArm = {26, 24, 76, 18}, .RightArm = {-18, 28, 54, 10},
                        .RightLeg = {52, 8, 88, 16}, .LeftFoot = Planted};
// clang-format on

}  // namespace

std::vector<Clip> KickClips() {
    // s at which the foot is out straight. The game lands the blow a little before (the kick's TimeOffsetForAnimation),
    // so that what it hits is already on its way when the foot gets there, and not run through.
    constexpr float Contact = .46f;
    const Posture followed = Thrust.With([](Posture& body) {
        body.Shift.z += .03f;
        body.RightLeg.Swing += 6;
    });
    return {KeyPoses{.Name = "SuperKick",
                     .Keys = {{0, Standing()},
                              {.22f, WoundUp, Ease::Smooth},
                              {.38f, Chambered},
                              {Contact, Thrust, Ease::In},
                              {.66f, followed, Ease::Out},
                              {.85f, DrawnBack},
                              {1.08f, Standing()}}}};
}

}  // namespace Art
