/*
 * Describes the ways of going on foot as sets of numbers, returned as gaits and not as keyed
 * clips. Carriage() gives the posture that a gait moves about, and the other fields give its
 * timing, speed, foot path and swings. Curves are derived from the walk, run and sprint, and the
 * backward and sideways steps from Strafe, so a change to a base gait carries over to whatever its
 * variants do not set themselves.
 */
#include "art/clips/Clips.h"

namespace Art {
namespace {

/// A body that carries both arms alike.
Posture Carriage(Vec3 shift, float lean, float stoop, Arm arms) {
    // The gaze takes a quarter of the lean, so the 19 degrees of the sprint tip the head by 4.75.
    return {.Shift = shift,
            .Pelvis = {lean, 0, 0},
            .Bend = {stoop, 0, 0},
            .Gaze = {lean / 4, 0, 0},
            .LeftArm = arms,
            .RightArm = arms};
}

// clang-format off
const Gait Walk{
    .Name = "Walk", .Cycle = 1, .Velocity = {0, 0, 1.5f},
    .Carriage = Carriage({0, -.027f, 0}, 3, -1, {.Swing = -1, .Spread = 9, .Elbow = 20, .Twist = 8, .Palm = 15}),
    .Contact = .6f, .Track = .075f, .Trail = .075f, .Lift = .035f, .Kick = .015f, .Strike = -20, .Push = 52,
    .Bob = .02f, .Sway = .018f, .HipTwist = 7, .HipDrop = 3, .ShoulderTwist = 5, .ArmSwing = 19, .ElbowSwing = 11};

// Velocity and Cycle together set the stride: 5 m/s for .68 s covers 3.4 m in a cycle. Change one
// without the other and the stride changes too. Bob is negative here and positive in the walk,
// which turns the rise and fall of the hips the other way round.
const Gait Run{
    .Name = "Run", .Cycle = .68f, .Velocity = {0, 0, 5},
    .Carriage = Carriage({0, -.055f, .02f}, 11, 3, {.Swing = -6, .Spread = 21, .Elbow = 88, .Twist = 10}),
    .Contact = .25f, .Track = .06f, .Trail = .12f, .Lift = .16f, .Kick = .22f, .Strike = -10, .Push = 58,
    .Bob = -.036f, .Sway = .012f, .HipTwist = 9, .HipDrop = 3.5f, .ShoulderTwist = 14, .ArmSwing = 44, .ElbowSwing = 18};

const Gait Sprint{
    .Name = "Sprint", .Cycle = .54f, .Velocity = {0, 0, 8},
    .Carriage = Carriage({0, -.075f, .05f}, 19, 7, {.Swing = 8, .Spread = 19, .Elbow = 84, .Twist = 8}),
    .Contact = .2f, .Track = .055f, .Trail = .14f, .Lift = .21f, .Kick = .23f, .Strike = 6, .Push = 62,
    .Bob = -.028f, .Sway = .008f, .HipTwist = 11, .HipDrop = 3, .ShoulderTwist = 17, .ArmSwing = 66, .ElbowSwing = 26};

/// Light on the feet and with the guard up, for moving while the chest faces a target.
const Gait Strafe{
    .Name = "StrafeForward", .Cycle = .68f, .Velocity = {0, 0, 3.2f},
    .Carriage = Carriage({0, -.075f, 0}, 7, 3, {.Swing = 10, .Spread = 16, .Elbow = 88, .Twist = 20}),
    .Contact = .34f, .Track = .085f, .Trail = .09f, .Lift = .1f, .Kick = .08f, .Strike = -8, .Push = 45,
    .Bob = -.024f, .Sway = .012f, .HipTwist = 6, .HipDrop = 2.5f, .ShoulderTwist = 4, .ArmSwing = 16, .ElbowSwing = 6};
// clang-format on

/// A side is -1 for the left and 1 for the right.
Gait TurnInPlace(std::string name, float side) {
    // At 112.5 degrees a second, a cycle of .8 s turns the body by 90 degrees. Chest and head lead
    // into the turn, by 10 and 28 degrees.
    Posture body = Carriage({0, -.022f, 0}, 1, 0, {.Spread = 12, .Elbow = 20, .Twist = 10, .Palm = 15});
    body.Bend.y = side * 10;
    body.Gaze.y = side * 28;
    // clang-format off
    return {.Name = std::move(name), .Cycle = .8f, .TurnRate = side * 112.5f, .Carriage = body,
            .Contact = .58f, .Track = .125f, .Lift = .055f, .Strike = 0, .Push = 16,
            .Bob = .006f, .Sway = .03f, .HipDrop = 2, .ArmSwing = 5, .ElbowSwing = 4};
    // clang-format on
}

// The side must be -1 or 1, as it scales the turn, the bank and the twist as well as choosing the
// name. Speed is kept, so the turn rate sets the radius: a run at 5 m/s and 90 degrees a second
// goes round in about 3.2 m.
Gait Curving(const Gait& straight, float side, float turnRate, float bank) {
    return straight.As(straight.Name + (side < 0 ? "Left" : "Right"), [&](Gait& gait) {
        gait.TurnRate = side * turnRate;
        gait.Bank = side * bank;
        // The hips sink by a millimetre for each degree of bank, so a sprint banked by 16 goes
        // from -.075 to -.091.
        gait.Carriage.Shift.y -= bank / 1000;
        gait.Carriage.Bend.y = side * 7;
        gait.Carriage.Gaze.y = side * 20;
    });
}

/// The hips turn most of the way to where the feet go, and the chest turns back.
Gait Sideways(std::string name, float side) {
    return Strafe.As(std::move(name), [&](Gait& gait) {
        // The speed of Strafe is kept and only its direction changes, to 3.2 m/s along the side.
        gait.Velocity = Right * (side * Length(gait.Velocity));
        gait.Carriage.Pelvis = {3, side * 56, 0};
        // Turning back 50 of the hips' 56 degrees leaves the chest 6 degrees off the target. The
        // two angles have to be changed together.
        gait.Carriage.Bend = {4, side * -50, 0};
        gait.Track = .1f;
        gait.Trail = .06f;
        gait.Bank = side * 3;
    });
}

// The foot's angles trade signs with those of Strafe: it comes down at 32 instead of -8 and leaves
// at -6 instead of 45, so it lands on the toes and leaves from the heel.
Gait Backwards() {
    return Strafe.As("StrafeBack", [](Gait& gait) {
        gait.Velocity = -gait.Velocity;
        gait.Carriage.Pelvis.x = 4;
        gait.Trail = -.05f;
        gait.Strike = 32;
        gait.Push = -6;
        gait.Kick = 0;
        gait.Lift = .13f;
        // The legs now stride the other way, so the twists and swings change sign to keep in step
        // with them. HipDrop is left as it is.
        for (float* swing : {&gait.HipTwist, &gait.ShoulderTwist, &gait.ArmSwing, &gait.ElbowSwing}) *swing = -*swing;
    });
}

Gait CrouchWalk() {
    // The hips go .09 m back as the body leans 32 degrees forward, which keeps the weight over the
    // feet.
    const Posture body =
        Carriage({0, -.34f, -.09f}, 32, 16, {.Swing = 38, .Spread = 20, .Elbow = 66, .Twist = 18, .Palm = 25});
    // clang-format off
    return {.Name = "CrouchWalk", .Cycle = .9f, .Velocity = {0, 0, 1.4f}, .Carriage = body,
            .Contact = .58f, .Track = .12f, .Trail = .06f, .Lift = .07f, .Kick = .01f, .Strike = -14, .Push = 48,
            .Bob = .012f, .Sway = .025f, .HipTwist = 7, .HipDrop = 2, .ShoulderTwist = 6, .ArmSwing = 15, .ElbowSwing = 7};
    // clang-format on
}

}  // namespace

std::vector<Gait> Gaits() {
    return {
        Walk,
        Curving(Walk, -1, 70, 3),
        Curving(Walk, 1, 70, 3),
        Run,
        Curving(Run, -1, 90, 13),
        Curving(Run, 1, 90, 13),
        Sprint,
        Curving(Sprint, -1, 70, 16),
        Curving(Sprint, 1, 70, 16),
        TurnInPlace("TurnLeft", -1),
        TurnInPlace("TurnRight", 1),
        Strafe,
        Backwards(),
        Sideways("StrafeLeft", -1),
        Sideways("StrafeRight", 1),
        CrouchWalk(),
    };
}

}  // namespace Art
