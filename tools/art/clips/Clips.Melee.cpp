/*
 * Builds the punches, kicks, stabs, two-handed blows and the ground smash from one guard posture.
 * Driving() or Kicking() sets the body, the With helpers then place the fists, and Strike() times
 * the postures from rest through the blow and back to rest. Fists are placed outright, so turning
 * the trunk does not carry them along: one that is not set stays where the guard has it.
 */
#include "art/clips/Clips.h"

// Each is named for its attack. A weapon begins to hurt a fifth of the way in, so the blow must come soon after.
namespace Art {
namespace {

// clang-format off
Posture Guard() {
    return {.Shift = {0, -.07f, 0}, .Pelvis = {4, 18, 0}, .Bend = {6, 4, 0},
            .LeftFoot = {1, {-.16f, 0, .2f}, 8}, .RightFoot = {1, {.18f, 0, -.2f}, 35, 10},
            .LeftFist = {1, {-.1f, 1.4f, .4f}, {-55, 15, -20}}, .RightFist = {1, {.16f, 1.36f, .27f}, {-60, -15, 20}}};
}

/// The guard with the trunk turned to the right by some degrees, and the weight brought forward by some metres.
Posture Driving(float turn, float lunge) {
    // The shares .45 and .55 add up to the whole turn, split between pelvis and spine. Driving(28,
    // .16f) adds 12.6 and 15.4 degrees, leans 9.6 degrees forward and sinks .024 m. The std::abs
    // makes a step back sink too, while the lean follows the sign.
    return Guard() + Posture{.Shift = {0, -.15f * std::abs(lunge), lunge}, .Pelvis = {0, .45f * turn, 0}, .Bend = {60 * lunge, .55f * turn, 0}};
}

Posture WithLeft(Posture body, Vec3 place, Vec3 angles) {
    body.LeftFist = {1, place, angles};
    return body;
}

Posture WithRight(Posture body, Vec3 place, Vec3 angles) {
    body.RightFist = {1, place, angles};
    return body;
}

/// The left fist grips just below the right.
Posture WithBoth(const Posture& body, Vec3 place, Vec3 angles) {
    // Down is turned with the weapon before it is scaled, so the left fist stays .1 m along the
    // handle at any angle.
    return WithLeft(WithRight(body, place, angles), place + FromEuler(angles) * Down * .1f, angles + Vec3(0, 25, 0));
}

Clip Strike(std::string name, float seconds, const Posture& drawn, const Posture& struck, const Posture& through,
            const Posture& rest = Guard()) {
    // The times are shares of the length, so a clip of .5 s draws at .06, strikes at .135 and
    // follows through until .225. The blow at .27 falls just after the weapon begins to hurt at
    // .2; keep it behind that when retiming. Passing one posture as both struck and through holds
    // the blow in between.
    return KeyPoses{.Name = std::move(name), .Lag = 0,
                    .Keys = {{0, rest}, {.12f * seconds, drawn}, {.27f * seconds, struck}, {.45f * seconds, through, Ease::Out},
                             {seconds, rest, Ease::Smooth}}};
}

/// On a bent left leg, with the trunk thrown back against the right.
Posture Kicking(const Leg& leg, float lean) {
    // The right foot has weight 0, so the angles in leg move it, yet it keeps the guard's place so
    // that blending does not draw it toward the origin. Half of the lean is taken back by the
    // spine: a lean of 24 tips the pelvis back 24 and bends the trunk 12 forward.
    return {.Shift = {-.08f, -.04f, .18f}, .Pelvis = {-lean, -25, 6}, .Bend = {.5f * lean, 22, 0}, .RightLeg = leg,
            .LeftFoot = Guard().LeftFoot, .RightFoot = {0, Guard().RightFoot.Place, 0},
            .LeftFist = {1, {-.14f, 1.42f, .36f}, {-60, 15, -20}}, .RightFist = {1, {.36f, 1.08f, -.05f}, {50, 30, 0}}};
}

std::vector<Clip> Unarmed() {
    const Posture jab = WithLeft(Driving(28, .16f), {-.02f, 1.42f, .95f}, {0, 5, -80});
    // The negative turn brings the right shoulder forward, where the jab's positive one brings the
    // left, and the left fist is pulled in as the right goes out.
    const Posture cross = WithLeft(WithRight(Driving(-62, .2f), {.03f, 1.4f, .98f}, {0, -5, 80}), {-.22f, 1.3f, .36f}, {-55, 0, 0});
    const Posture high = Kicking({92, 22, 6, 25}, 24), low = Kicking({58, 18, 6, 35}, 10);
    // Kept as a clip because the left kick is its mirror image, guard included: that one starts
    // and ends with the right foot ahead.
    const Clip highKick = Strike("HighKickRight1", .75f, Kicking({65, 20, 115, 30}, 8), high, high);
    return {
        Strike("PunchLeft1", .5f, Driving(-10, 0), jab, jab),
        Strike("PunchRight1", .5f, Driving(14, -.02f), cross, cross),
        Strike("PunchLeft2", .5f, WithLeft(Driving(-35, .04f), {-.48f, 1.36f, .32f}, {0, 5, -80}),
               WithLeft(Driving(20, .18f), {-.08f, 1.42f, .8f}, {0, 45, -85}), WithLeft(Driving(42, .16f), {.18f, 1.4f, .64f}, {0, 85, -85})),
        Strike("PunchRight2", .5f, WithRight(Driving(20, .06f), {.28f, 1.02f, .2f}, {5, 0, -40}),
               WithRight(Driving(-50, .18f), {.04f, 1.38f, .76f}, {-50, -10, -60}), WithRight(Driving(-62, .1f), {.02f, 1.72f, .56f}, {-85, -10, -60})),
        Strike("LowKickRight1", .75f, Kicking({15, 15, 90, 30}, 0), low, low),
        highKick,
        highKick.Mirrored("HighKickLeft1"),
    };
}

std::vector<Clip> Armed() {
    const Posture knife = WithRight(Guard(), {.24f, 1.2f, .3f}, {25, -10, 0});
    const Posture stab = WithRight(Driving(-58, .22f), {.04f, 1.28f, .95f}, {62, -5, 0});
    const Posture ready = WithBoth(Guard(), {.16f, 1.26f, .34f}, {0, -10, -20});
    // From right to left: the turn runs from 40 to -80 degrees while the grip crosses from x .36
    // to -.32.
    const auto sweep = [&](std::string name, float seconds) {
        return Strike(std::move(name), seconds, WithBoth(Driving(40, -.03f), {.36f, 1.32f, .1f}, {0, 45, -60}),
                      WithBoth(Driving(-22, .18f), {.06f, 1.24f, .68f}, {0, -70, -82}),
                      WithBoth(Driving(-80, .14f), {-.32f, 1.3f, .42f}, {0, -160, -70}), ready);
    };
    // From above: the grip drops from 1.82 to .92 m with little turn, and the lunge from -.08 to
    // .3 carries the weight into it.
    const auto chop = [&](std::string name, float seconds) {
        return Strike(std::move(name), seconds, WithBoth(Driving(5, -.08f), {.14f, 1.82f, .1f}, {-75, -10, -10}),
                      WithBoth(Driving(-22, .18f), {.04f, 1.36f, .72f}, {48, -10, 0}),
                      WithBoth(Driving(-28, .3f), {.02f, .92f, .72f}, {100, -10, 0}), ready);
    };
    return {
        Strike("StabRight1", .45f, WithRight(Driving(18, -.02f), {.3f, 1.18f, .08f}, {45, 0, 0}), stab, stab, knife),
        Strike("StabRight2", .45f, WithRight(Driving(25, 0), {.48f, 1.52f, .16f}, {-20, 35, -55}),
               WithRight(Driving(-40, .2f), {.12f, 1.32f, .88f}, {15, -45, -75}), WithRight(Driving(-75, .16f), {-.3f, 1.12f, .58f}, {25, -110, -80}), knife),
        sweep("DoubleArmHit1", .8f), chop("DoubleArmHit2", .8f), chop("BattleAxeHit1", 1.1f), sweep("BattleAxeHit2", 1.1f),
    };
}

/// Both fists go up, and come down on the ground ahead.
Clip GroundSmash() {
    constexpr float Impact = .42f;  // s
    const auto fists = [](const Posture& body, Vec3 place, float pitch) {
        // Negating x mirrors the place, so the fists stay side by side, .14 m apart for an x of
        // .07.
        return WithLeft(WithRight(body, place, {pitch, -10, 0}), place * Vec3(-1, 1, 1), {pitch, 10, 0});
    };
    const Posture raised = fists(Guard() + Posture{.Shift = {0, .05f, 0}, .Pelvis = {-8, -18, 0}, .Bend = {-20, 0, 0}}, {.07f, 1.98f, 0}, -110);
    // Leads the fists out in front; without this key they would cut straight from overhead to the
    // ground, closer to the body.
    const Posture passing = fists(Driving(-20, .12f), {.07f, 1.35f, .75f}, 0);
    // With the guard's 4 and 6 degrees, pelvis and bend come to 52 and 38, which lays the trunk
    // level.
    const Posture down = fists(Guard() + Posture{.Shift = {0, -.42f, 0}, .Pelvis = {48, -18, 0}, .Bend = {32, 0, 0}, .Gaze = {35, 0, 0}}, {.07f, .1f, .62f}, 70);
    // The key and the event share Impact, so "Smash" fires just as the fists get down, and they
    // rest there until .65 s.
    return KeyPoses{.Name = "GroundSmash", .Lag = 0,
                    .Keys = {{0, Guard()}, {.26f, raised, Ease::Out}, {.36f, passing, Ease::In}, {Impact, down, Ease::Linear},
                             {.65f, down, Ease::Linear}, {1.1f, Guard(), Ease::Smooth}},
                    .Events = {{Impact, "Smash"}}};
}
// clang-format on

}  // namespace

std::vector<Clip> MeleeClips() {
    std::vector<Clip> clips = Unarmed();
    std::ranges::copy(Armed(), std::back_inserter(clips));
    clips.push_back(GroundSmash());
    return clips;
}

}  // namespace Art
