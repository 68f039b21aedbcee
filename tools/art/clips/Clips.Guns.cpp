#include "art/clips/Clips.h"
#include "art/weapons/Holds.h"

// For the upper body. While he aims, the barrel lies exactly along z.
namespace Art {
namespace {

/// A way of holding a gun.
struct Stance {
    std::string Name;
    Vec3 Bend;
    Vec3 Grip;
    Handhold LeftFist;  ///< against the grip
    float Kick;         ///< m that a shot drives the gun back
    float Climb;        ///< degrees that it lifts the barrel
    Vec3 Lowered;       ///< how far the grip moves for a reload
    Vec3 Tilt;          ///< and how the gun is turned then
};

// clang-format off
const Stance Stances[] = {
    {"Pistol",   {3, 22, 0},  {.17f, 1.41f, .46f}, Support::Pistol,   .06f,  16, {-.05f, -.16f, -.14f}, {-45, -25, 20}},
    {"Rifle",    {5, 42, 0},  {.18f, 1.34f, .22f}, Support::Rifle,    .045f, 4,  {0, -.15f, 0},         {-28, -28, 20}},
    {"Heavy",    {4, 44, 0},  {.27f, 1.07f, .06f}, Support::Heavy,    .02f,  1,  {0, 0, .04f},          {-22, -22, 0}},
    {"Launcher", {0, 32, 3},  {.22f, 1.38f, .24f}, Support::Launcher, .09f,  8,  {.02f, -.16f, .02f},   {28, -12, 0}},
};
// clang-format on

constexpr Vec3 Belt{-.17f, 1.02f, .12f};

Posture Holding(const Stance& stance, Vec3 moved = Zero, Vec3 turned = Zero) {
    Posture body = Standing();
    body.Pelvis = Zero;
    body.Bend = stance.Bend;
    body.RightFist = {1, stance.Grip + moved, turned};
    body.LeftFist = {1, body.RightFist.Place + FromEuler(turned) * stance.LeftFist.Place,
                     stance.LeftFist.Angles + turned};
    return body;
}

/// The three clips of a stance. A shot lasts a second, so that the rate of fire is its speed.
void AddClips(std::vector<Clip>& clips, const std::string& name, const Posture& aimed, const Posture& kicked,
              const Posture& lowered, const Posture& fetching) {
    const Posture inhaled = aimed + Posture{.Bend = {-1, 0, 0}};
    clips.push_back(KeyPoses{.Name = "Aim" + name, .Loop = true, .Keys = {{0, aimed}, {1.5f, inhaled}, {3, aimed}}});
    clips.push_back(KeyPoses{
        .Name = "Shoot" + name,
        .Loop = true,
        .Keys = {{0, aimed}, {.12f, kicked, Ease::Smooth}, {.6f, aimed, Ease::Smooth}, {1, aimed, Ease::Smooth}}});
    clips.push_back(
        KeyPoses{.Name = "Reload" + name,
                 .Keys = {{0, aimed}, {.22f, lowered}, {.5f, fetching}, {.8f, lowered}, {1.2f, aimed, Ease::Smooth}}});
}

/// He leans into the beam with his fists drawn back, and rubs his temple to recover.
void AddEyeClips(std::vector<Clip>& clips) {
    const Posture glaring = Standing().With([](Posture& body) {
        body.Pelvis = Zero;
        body.Bend = {8, 0, 0};
        body.LeftArm = body.RightArm = {.Swing = -25, .Spread = 28, .Elbow = 75};
    });
    const Posture straining = glaring + Posture{.Bend = {2, 0, 0}, .LeftArm = {-4}, .RightArm = {-4}};
    const Posture dazzled = glaring.With([](Posture& body) {
        body.Gaze.x = 20;
        body.RightArm = {.Swing = 75, .Spread = 15, .Elbow = 135, .Twist = 20};
    });
    AddClips(clips, "Eyes", glaring, straining, dazzled, dazzled + Posture{.Gaze = {4, -12, 0}});
}

}  // namespace

std::vector<Clip> GunClips() {
    std::vector<Clip> clips;
    for (const Stance& stance : Stances) {
        const Posture kicked =
            Holding(stance, Back * stance.Kick, {-stance.Climb, 0, 0}) + Posture{.Bend = {-60 * stance.Kick, 0, 0}};
        const Posture lowered = Holding(stance, stance.Lowered, stance.Tilt) + Posture{.Gaze = {18, 0, 0}};
        const Posture fetching = lowered.With([](Posture& body) { body.LeftFist = {1, Belt, {60, 30, 0}}; });
        AddClips(clips, stance.Name, Holding(stance), kicked, lowered, fetching);
    }
    AddEyeClips(clips);
    return clips;
}

}  // namespace Art
