#include "art/clips/Clips.h"

// What the people of the city do that the hero never does: stand about, chat, wave, take fright, flinch and fall.
namespace Art {
namespace {

/// With the feet where Standing() puts them, at the travel so far.
Posture StandingAt(Vec3 travel) {
    return Standing().With([&](Posture& body) {
        body.Travel = travel;
        body.LeftFoot.Place += travel;
        body.RightFoot.Place += travel;
    });
}

/// The fists laid against the sides of the head, elbows out.
Posture HandsToHead(Posture body, float height) {
    body.RightFist = {1, {.1f, height, .07f}, {-105, -40, 30}};
    body.LeftFist = {1, {-.1f, height, .07f}, {-105, 40, -30}};
    return body;
}

// clang-format off
std::vector<Clip> Idles() {
    const Posture crossed = Standing().With([](Posture& body) {
        body.RightFist = {1, {-.08f, 1.27f, .17f}, {0, -80, -10}};
        body.LeftFist = {1, {.07f, 1.24f, .19f}, {0, 80, 10}};
        body.Bend.x = -4;
    });
    const Posture glanceLeft = Standing() + Posture{.Pelvis = {0, -3, 0}, .Bend = {0, -6, 0}, .Gaze = {-3, -38, 0}};
    const Posture glanceRight = Standing() + Posture{.Pelvis = {0, 3, 0}, .Bend = {0, 5, 0}, .Gaze = {2, 30, 0}};
    const Posture inhaled = crossed + Posture{.Shift = {0, .002f, 0}, .Bend = {-2.5f, 0, 0}, .Gaze = {-1.5f, 0, 0}};
    const Posture onLeft = crossed + Posture{.Shift = {-.022f, -.002f, 0}, .Pelvis = {0, -2, -2.4f}, .Bend = {0, 1, 3}};
    return {
        KeyPoses{.Name = "IdleLookAround", .Loop = true, .Lag = .2f,
                 .Keys = {{0, Standing()}, {1.2f, Standing()}, {2, glanceLeft, Ease::Smooth}, {3.4f, glanceLeft},
                          {4.3f, glanceRight, Ease::Smooth}, {5.4f, glanceRight}, {6.4f, Standing(), Ease::Smooth}}},
        KeyPoses{.Name = "IdleArmsCrossed", .Loop = true, .Lag = .25f,
                 .Keys = {{0, crossed}, {1.5f, onLeft + inhaled - crossed}, {3, crossed}, {4.5f, inhaled}, {6, crossed}}},
    };
}

/// Hands that make a point in turn, and a head that nods along.
std::vector<Clip> Talking() {
    const Posture explaining = Standing().With([](Posture& body) {
        body.RightArm = {.Swing = 30, .Spread = 14, .Elbow = 85, .Twist = 25, .Wrist = -10, .Palm = -30};
        body.Gaze = {3, -4, 0};
    });
    const Posture answering = Standing().With([](Posture& body) {
        body.LeftArm = {.Swing = 26, .Spread = 16, .Elbow = 80, .Twist = 30, .Wrist = -10, .Palm = -40};
        body.Gaze = {-4, 5, 2};
        body.Bend.y = 4;
    });
    const Posture nodding = explaining + Posture{.Gaze = {8, 0, 0}, .RightArm = {.Swing = 8, .Elbow = -15}};
    const Posture raised = Standing().With([](Posture& body) {
        body.RightFist = {1, {.3f, 1.74f, .16f}, {-85, 10, 0}};
        body.Gaze = {-5, 8, 0};
        body.Bend = {-4, 6, 0};
    });
    const auto waved = [&](float sideways) {
        Posture body = raised;
        body.RightFist.Place.x += sideways;
        body.RightFist.Angles.z = sideways * 250;
        return body;
    };
    return {
        KeyPoses{.Name = "Talk", .Loop = true, .Lag = .12f,
                 .Keys = {{0, Standing()}, {.5f, explaining, Ease::Smooth}, {.9f, nodding}, {1.3f, explaining},
                          {1.9f, Standing(), Ease::Smooth}, {2.5f, answering, Ease::Smooth}, {3.3f, answering},
                          {4, Standing(), Ease::Smooth}}},
        KeyPoses{.Name = "Greet", .Lag = .08f,
                 .Keys = {{0, Standing()}, {.35f, waved(0), Ease::Out}, {.55f, waved(.07f), Ease::Smooth},
                          {.75f, waved(-.03f), Ease::Smooth}, {.95f, waved(.07f), Ease::Smooth},
                          {1.15f, waved(0), Ease::Smooth}, {1.6f, Standing(), Ease::Smooth}}},
    };
}

/// Frozen to the spot, or crouched with the arms over the head.
std::vector<Clip> Fright() {
    const Posture clutching = HandsToHead(Standing(), 1.72f) + Posture{.Shift = {0, -.03f, -.02f}, .Bend = {6, 0, 0}};
    const Posture bobbing = clutching + Posture{.Shift = {0, -.035f, 0}, .Bend = {4, 0, 0}, .Gaze = {6, -25, 0}};
    const Posture turning = clutching + Posture{.Shift = {0, -.01f, 0}, .Pelvis = {0, 6, 0}, .Gaze = {-4, 30, 0}};
    const Posture ducked = HandsToHead(Crouching(), 1.22f) + Posture{.Bend = {14, 8, 0}, .Gaze = {20, 0, 0}};
    const Posture trembling = ducked + Posture{.Shift = {.008f, -.01f, 0}, .Bend = {1, -3, 2}};
    return {
        KeyPoses{.Name = "Panic", .Loop = true, .Lag = .06f,
                 .Keys = {{0, clutching}, {.35f, bobbing}, {.7f, clutching}, {1.05f, turning}, {1.4f, clutching}}},
        KeyPoses{.Name = "Cower", .Loop = true, .Lag = .03f,
                 .Keys = {{0, ducked}, {.18f, trembling}, {.36f, ducked}, {.6f, trembling}, {.8f, ducked}}},
    };
}

/// The body gives way to a blow from the front or the back, and gathers itself again.
std::vector<Clip> Flinches() {
    const Posture rocked = Standing() + Posture{.Shift = {0, -.04f, -.06f}, .Pelvis = {-4, 0, 0}, .Bend = {-16, 4, 0},
                                                .Gaze = {-22, 8, 0}, .LeftArm = {25, 20, 35}, .RightArm = {35, 15, 45}};
    const Posture shoved = Standing() + Posture{.Shift = {0, -.06f, .07f}, .Pelvis = {10, 0, 0}, .Bend = {20, -5, 0},
                                                .Gaze = {18, -6, 0}, .LeftArm = {-25, 25, 10}, .RightArm = {-20, 30, 15}};
    const auto flinch = [](std::string name, const Posture& hit) {
        return KeyPoses{.Name = std::move(name), .Lag = .06f,
                        .Keys = {{0, Standing()}, {.1f, hit, Ease::Out}, {.25f, hit * .8f + Standing() * .2f},
                                 {.7f, Standing(), Ease::Smooth}}};
    };
    return {flinch("HitFront", rocked), flinch("HitBack", shoved)};
}

/// A quick sideways hop out of the line of fire, to the left; the right one is its image.
Clip EvadeLeft() {
    constexpr float Distance = 1.1f;  // m
    const Posture set = Standing() + Posture{.Shift = {.03f, -.12f, 0}, .Pelvis = {10, 0, 6}, .Bend = {6, 0, -6}};
    const Posture flying = StandingAt(Left * (Distance / 2)).With([](Posture& body) {
        body.Shift = {0, -.04f, 0};
        body.Pelvis = {6, 0, -8};
        body.LeftFoot.Place.y = .12f;
        body.RightFoot.Place.y = .08f;
        body.LeftArm = {20, 40, 50};
        body.RightArm = {10, 30, 60};
    });
    const Posture landed = StandingAt(Left * Distance) + Posture{.Shift = {-.03f, -.14f, 0}, .Pelvis = {12, 0, -5}};
    return KeyPoses{.Name = "EvadeLeft", .Lag = .05f,
                    .Keys = {{0, Standing()}, {.12f, set, Ease::Smooth}, {.3f, flying, Ease::Out},
                             {.46f, landed, Ease::In}, {.8f, StandingAt(Left * Distance), Ease::Smooth}}};
}

/// Back out of reach after a blow: it stands while the blow lands, then steps back with the right foot and draws the
/// left after it. Only the legs and the travel count: the arms are the blow's.
Clip StepBack() {
    constexpr float Distance = .35f;  // m
    constexpr float Raise = .07f;     // m of the foot that swings
    const Vec3 away = Back * Distance;
    const Posture leaning = StandingAt(away * .25f).With([&](Posture& body) {
        body.LeftFoot = Standing().LeftFoot;
        body.RightFoot.Place = Standing().RightFoot.Place + away * .6f + Up * Raise;
        body.Pelvis.x -= 3;
    });
    const Posture wide = StandingAt(away * .55f).With([&](Posture& body) {
        body.LeftFoot = Standing().LeftFoot;
        body.RightFoot.Place = Standing().RightFoot.Place + away;
    });
    const Posture drawing = StandingAt(away * .85f).With([&](Posture& body) {
        body.RightFoot.Place = Standing().RightFoot.Place + away;
        body.LeftFoot.Place = Standing().LeftFoot.Place + away * .6f + Up * Raise;
    });
    return KeyPoses{.Name = "StepBack", .Lag = .06f,
                    .Keys = {{0, Standing()}, {.35f, Standing()}, {.55f, leaning, Ease::Smooth}, {.7f, wide, Ease::In},
                             {.9f, drawing, Ease::Smooth}, {1.05f, StandingAt(away), Ease::In}}};
}

/// Falling on the face: to the knees, and then forward onto the chest.
Clip DieForward() {
    const Posture struck = Standing() + Posture{.Shift = {0, -.05f, .05f}, .Bend = {22, 0, 0}, .Gaze = {20, 0, 0},
                                                .LeftArm = {-15, 20, 30}, .RightArm = {-10, 25, 35}};
    const Posture kneeling = Standing().With([](Posture& body) {
        body.Shift = {0, -.42f, .18f};
        body.Pelvis = {20, 0, 0};
        body.Bend = {35, 0, 0};
        body.Gaze = {30, 0, 0};
        body.LeftArm = {30, 20, 30};
        body.RightArm = {40, 25, 30};
        body.LeftFoot = {1, {-.135f, 0, -.3f}, -9, 60};
        body.RightFoot = {1, {.135f, 0, -.34f}, 15, 60};
    });
    const Posture lying{.Shift = {0, -.84f, .42f}, .Pelvis = {88, 0, 0}, .Gaze = {60, 30, 0},
                        .LeftArm = {-10, 55, 60}, .RightArm = {20, 40, 80},
                        .LeftLeg = {4, 5, 10, 45}, .RightLeg = {8, 7, 18, 45}};
    return KeyPoses{.Name = "DieForward",
                    .Keys = {{0, Standing()}, {.12f, struck, Ease::Out}, {.45f, kneeling}, {.8f, lying, Ease::In},
                             {1, lying}}};
}
// clang-format on

/// A fleeing run: longer strides than the jog, arms thrown about, and glances back over the shoulder left to the
/// blend with the head's look-at.
Gait Flee() {
    Gait gait{.Name = "Flee",
              .Cycle = .64f,
              .Velocity = {0, 0, 5.6f},
              .Carriage = {.Shift = {0, -.06f, .03f},
                           .Pelvis = {14, 0, 0},
                           .Bend = {4, 0, 0},
                           .Gaze = {-4, 0, 0},
                           .LeftArm = {.Swing = 12, .Spread = 34, .Elbow = 62, .Twist = 4, .Palm = 30},
                           .RightArm = {.Swing = 12, .Spread = 34, .Elbow = 62, .Twist = 4, .Palm = 30}}};
    gait.Contact = .24f;
    gait.Track = .065f;
    gait.Trail = .13f;
    gait.Lift = .17f;
    gait.Kick = .08f;  // the heel swings up behind no higher than the hem of a skirt
    gait.Strike = -8;
    gait.Push = 60;
    gait.Bob = -.034f;
    gait.Sway = .02f;
    gait.HipTwist = 10;
    gait.HipDrop = 4;
    gait.ShoulderTwist = 16;
    gait.ArmSwing = 52;
    gait.ElbowSwing = 24;
    return gait;
}

}  // namespace

std::vector<Gait> PeopleGaits() {
    return {Flee()};
}

std::vector<Clip> PeopleClips() {
    std::vector<Clip> clips = Idles();
    for (const auto group : {Talking, Fright, Flinches}) std::ranges::copy(group(), std::back_inserter(clips));
    const Clip evade = EvadeLeft();
    clips.push_back(evade);
    clips.push_back(evade.Mirrored("EvadeRight"));
    clips.push_back(StepBack());
    clips.push_back(DieForward());
    for (const Gait& gait : PeopleGaits()) clips.push_back(gait);
    return clips;
}

}  // namespace Art
