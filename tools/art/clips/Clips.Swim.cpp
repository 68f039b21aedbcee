/*
 * Poses a body for two looping swimming clips, one on the spot and one moving forward. Tread
 * strings together two fixed postures and their mirror images, while Crawl works out its keys from
 * a table of arm angles and from waves for the trunk and legs. SwimClips hands both on to
 * AllClips.
 */
#include "art/clips/Clips.h"

// Both clips hold the shoulders where they are when standing, a little above a water line 1.35 m up the body.
namespace Art {
namespace {

// clang-format off
const Posture ScullingOut{.Shift = {0, .012f, 0}, .Pelvis = {10, 4, 0}, .Bend = {2, -4, 0}, .Gaze = {-6, 0, 0},
                          .LeftArm = {22, 62, 26, 20, -14, 60}, .RightArm = {22, 62, 26, 20, -14, 60},
                          .LeftLeg = {58, 14, 88, 10}, .RightLeg = {12, 10, 26, 42}};
const Posture ScullingIn{.Shift = {0, -.018f, 0}, .Pelvis = {12, 0, 0}, .Bend = {5, 0, 0}, .Gaze = {-8, 0, 0},
                         .LeftArm = {54, 30, 52, 50, 16, 40}, .RightArm = {54, 30, 52, 50, 16, 40},
                         .LeftLeg = {44, 16, 40, 24}, .RightLeg = {24, 8, 84, 34}};

/// An arm's way round in the crawl, in equal steps from its entry into the water.
constexpr Arm Stroke[] = {
    {172, 10, 10, 90, 0, 0},    {146, 14, 26, 90, 12, 0},     {96, 26, 62, 70, 10, 20},      {42, 18, 52, 40, -10, 30},
    {-10, 14, 16, 5, -14, 40},  {-58, 46, 66, -55, 14, 30},   {-118, 58, 84, -140, 18, 10},  {-166, 34, 46, -220, 10, 0},
};
// clang-format on

Clip Tread() {
    // The second half is the first with left and right exchanged, and the last key repeats the
    // first so that the loop closes without a jump.
    return KeyPoses{.Name = "SwimIdle",
                    .Loop = true,
                    .Lag = .12f,
                    .Keys = {{0, ScullingOut},
                             {.55f, ScullingIn},
                             {1.1f, ScullingOut.Mirrored()},
                             {1.65f, ScullingIn.Mirrored()},
                             {2.2f, ScullingOut}}};
}

Clip Crawl() {
    constexpr int Steps = std::size(Stroke);
    constexpr float Cycle = 1.36f;  ///< s
    const auto arm = [](int step) {
        Arm at = Stroke[step % Steps];
        // Past the end of the table a whole turn comes off, so that the numbers keep falling and
        // the arm is not blended backwards. Step 8 is row 0 with a Swing of 172 - 360 = -188,
        // which follows -166.
        at.Swing -= 360 * (step / Steps);
        at.Twist -= 360 * (step / Steps);
        return at;
    };
    // The knee runs 1.2 radians ahead of the thigh and stays between 6 and 42 degrees.
    const auto leg = [](float beat) { return Leg{4 + 15 * std::cos(beat), 3, 24 + 18 * std::cos(beat + 1.2f), 55}; };

    KeyPoses crawl{.Name = "Swim", .Loop = true, .Velocity = {0, 0, 2.4f}};
    for (int step = 0; step <= Steps; ++step) {
        const float turn = 2 * Pi * step / Steps, roll = std::sin(turn);
        crawl.Keys.push_back({Cycle * step / Steps,
                              {.Shift = {0, .27f, -.2f},
                               .Pelvis = {78, 0, 0},
                               .Bend = {-8, 30 * roll, 0},
                               .Gaze = {34, 14 * roll, 0},
                               .LeftArm = arm(step),
                               .RightArm = arm(step + Steps / 2),
                               .LeftLeg = leg(2 * turn),
                               .RightLeg = leg(2 * turn + Pi)}});
    }
    return crawl;
}

}  // namespace

std::vector<Clip> SwimClips() {
    return {Tread(), Crawl()};
}

}  // namespace Art
