#include "art/clips/Clips.h"

// The rope, which leaves the right hand. Arms are {swing, spread, elbow, twist, wrist, palm}, and legs
// {swing, spread, knee, ankle}.
namespace Art {
namespace {

// clang-format off
/// In the air, with the arm thrown after the rope.
const Posture Reaching{.Pelvis = {10, -14, 0}, .Bend = {-12, -20, 0}, .Gaze = {-14, 0, 0},
                       .LeftArm = {-34, 36, 44, 10}, .RightArm = {120, 26, 4, 0, -20, 80},
                       .LeftLeg = {66, 6, 104, 36}, .RightLeg = {-8, 3, 34, 46}};
/// Hanging from one arm that is thrown up along +z, toward the hook, with the legs swinging under him: he is pulled
/// in a straight line, and this is what makes it read as a swing.
const Posture Towed{.Shift = {0, -.12f, -.1f}, .Pelvis = {30, -10, 0}, .Bend = {-10, -14, 0}, .Gaze = {-4, 0, 0},
                    .LeftArm = {-18, 48, 40, 10}, .RightArm = {168, 12, 4, 0, 0, 80},
                    .LeftLeg = {38, 8, 84, 40}, .RightLeg = {6, 4, 34, 50}};
/// The far end of the swing: the legs come forward and the body rocks back under the hand.
const Posture Swung{.Shift = {0, .04f, .03f}, .Pelvis = {-14, 0, 0}, .Bend = {-4, 0, 0}, .LeftArm = {-10, 8, -8},
                    .RightArm = {6, 0, 0}, .LeftLeg = {18, 0, -22}, .RightLeg = {26, 2, 16}};

// On the ground, both feet stay where they stand.
Posture OnFoot(Posture body) {
    body.LeftFoot = Standing().LeftFoot;
    body.RightFoot = Standing().RightFoot;
    return body;
}
Posture Casting() {
    return OnFoot({.Shift = {0, -.08f, .06f}, .Pelvis = {10, -12, 0}, .Bend = {4, -24, 0},
                   .LeftArm = {-26, 24, 60, 10}, .RightArm = {100, 30, 4, 0, -20, 80}});
}
Posture Gripping() {
    return OnFoot({.Shift = {0, -.15f, .05f}, .Pelvis = {18, -8, 0}, .Bend = {8, -12, 0},
                   .LeftArm = {84, -8, 44, 30}, .RightArm = {104, 14, 12, 10}});
}
Posture Heaving() {
    return OnFoot({.Shift = {0, -.2f, -.2f}, .Pelvis = {-6, 24, 0}, .Bend = {-12, 36, 0},
                   .LeftArm = {34, -4, 86, 50}, .RightArm = {-44, 34, 100, 10}});
}
/// The hand flicks up as the empty rope comes back.
Posture Reeling() {
    return OnFoot({.Shift = {0, -.04f, -.03f}, .Bend = {-6, 12, 0},
                   .LeftArm = {0, 16, 30, 10}, .RightArm = {30, 26, 118, 0, 10, 40}});
}
// clang-format on

}  // namespace

std::vector<Clip> RopeClips() {
    const Posture drawn = Reaching.With([](Posture& body) {
        body.Bend.y = 14;
        body.RightArm = {50, 30, 110};
        body.LeftLeg = {30, 4, 50, 30};
    });
    return {
        KeyPoses{.Name = "RopeShoot", .Keys = {{0, drawn}, {.14f, Reaching, Ease::Out}, {.3f, Reaching + Swung * .3f}}},
        KeyPoses{.Name = "RopeFly",
                 .Loop = true,
                 .Lag = .09f,
                 .Keys = {{0, Towed}, {.55f, Towed + Swung, Ease::Smooth}, {1.1f, Towed, Ease::Smooth}}},
        KeyPoses{.Name = "RopeDrag",
                 .Keys = {{0, Standing()},
                          {.14f, Casting(), Ease::Smooth},
                          {.34f, Gripping(), Ease::Smooth},
                          {.52f, Heaving(), Ease::Smooth},
                          {.95f, Standing(), Ease::Smooth}}},
        KeyPoses{.Name = "RopeFail",
                 .Keys = {{0, Standing()},
                          {.14f, Casting(), Ease::Smooth},
                          {.26f, Casting(), Ease::Smooth},
                          {.44f, Reeling(), Ease::Smooth},
                          {.7f, Standing(), Ease::Smooth}}},
    };
}

}  // namespace Art
