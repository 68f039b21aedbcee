#include "art/clips/Clips.h"

// Each begins flat on the ground, where a ragdoll's pose fades into it, and ends standing on the origin.
namespace Art {
namespace {

// clang-format off
const Posture OnTheBack{.Shift = {0, -.85f, -.5f}, .Pelvis = {-88, 0, 0}, .Gaze = {-75, 0, 0},
                        .LeftArm = {0, 25, 15}, .RightArm = {0, 25, 15},
                        .LeftLeg = {12, 5, 22, 30}, .RightLeg = {20, 5, 40, 30}};
const Posture OnTheChest{.Shift = {0, -.84f, .1f}, .Pelvis = {88, 0, 0}, .Gaze = {60, 25, 0},
                         .LeftArm = {-10, 45, 115}, .RightArm = {-10, 45, 115},
                         .LeftLeg = {4, 5, 10, 45}, .RightLeg = {8, 7, 18, 45}};
const Posture PushedUp{.Shift = {0, -.55f, .02f}, .Pelvis = {76, 0, 0}, .Bend = {6, 0, 0}, .Gaze = {45, 0, 0},
                       .LeftArm = {78, 14, 12}, .RightArm = {78, 14, 12},
                       .LeftLeg = {62, 5, 80, 25}, .RightLeg = {105, 9, 122, 0}};
// clang-format on

Posture Sitting() {
    return Standing().With([](Posture& body) {
        body.Shift = {0, -.82f, -.48f};
        body.Pelvis = {-42, 0, 0};
        body.Bend = {34, 12, 0};
        body.Gaze = {4, 0, 0};
        body.LeftArm = {50, 12, 45};
        body.RightArm = {-32, 24, 14};
    });
}

/// On both feet, low, with one hand still near the ground.
Posture Squatting() {
    return Standing().With([](Posture& body) {
        body.Shift = {0, -.52f, -.17f};
        body.Pelvis = {36, 0, 0};
        body.Bend = {24, -8, 0};
        body.Gaze = {20, 0, 0};
        body.LeftArm = {48, 20, 60, 20};
        body.RightArm = {52, 16, 12};
    });
}

}  // namespace

std::vector<Clip> GetUpClips() {
    const auto getUp = [](std::string name, const Posture& lying, const Posture& halfway) {
        return KeyPoses{
            .Name = std::move(name),
            .Keys = {{0, lying}, {.2f, lying}, {.6f, halfway}, {.95f, Squatting()}, {1.45f, Standing(), Ease::Out}}};
    };
    return {getUp("GetUpFromBack", OnTheBack, Sitting()), getUp("GetUpFromChest", OnTheChest, PushedUp)};
}

}  // namespace Art
