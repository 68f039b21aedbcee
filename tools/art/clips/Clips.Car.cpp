#include "art/clips/Clips.h"
#include "art/clips/Car.h"
#include "art/kit/Palette.h"
#include "art/kit/Primitives.h"

// Getting into a car, driving it and getting out, for the hero and for the city's drivers.
//
// A clip that is seated all through has its origin on the hip point of the driver's seat, facing the car's front.
// One that begins or ends standing has it on the door point, on the ground outside the door, facing the car: the left
// door's seat is then ahead by the seat's reach and up by its height, and the car's front is on the left.
namespace Art {
namespace {

/// Where the body is when its hips rest on the origin.
constexpr float HipsOnTheOrigin = -0.98f;  ///< m of shift

/// Floor of the car, pedals and knees, against the hip point.
constexpr Vec3 LeftPedal{-.16f, Car::FloorHeight - Car::SeatHeight, .62f},
    RightPedal{.16f, Car::FloorHeight - Car::SeatHeight, .66f};

/// The seated body, put into a clip whose origin is elsewhere: at `seat`, turned by `heading`.
Posture InSeat(Posture body, Vec3 seat, float heading) {
    const Quat turn = FromEuler(0, heading, 0);
    body.Travel = seat;
    body.Heading = heading;
    for (Foothold* foot : {&body.LeftFoot, &body.RightFoot}) {
        foot->Place = seat + turn * foot->Place;
        foot->Yaw += heading;
    }
    return body;
}

/// The same body with its travel and heading moved into its hips, feet and fists, so that its origin stays where it
/// began. The game puts a person on the door point, or the seat, and the clip must show the body in the right place
/// whether the animator moves the person's object or not.
Posture Rooted(Posture body) {
    const Quat turn = FromEuler(0, body.Heading, 0);
    const Vec3 hips = Up * -HipsOnTheOrigin;
    body.Shift = body.Travel + turn * (body.Shift + hips) - hips;
    body.Pelvis.y += body.Heading;
    body.Gaze.y += body.Heading;
    for (Handhold* fist : {&body.LeftFist, &body.RightFist}) {
        fist->Place = body.Travel + turn * fist->Place;
        fist->Angles.y += body.Heading;
    }
    body.Travel = Zero;
    body.Heading = 0;
    return body;
}

KeyPoses Rooted(KeyPoses clip) {
    for (Key& key : clip.Keys) key.Body = Rooted(key.Body);
    return clip;
}

/// Standing on the ground at `travel`, turned by `heading`.
Posture StandingAt(Vec3 travel, float heading = 0) {
    return InSeat(Standing(), travel, heading);
}

/// Both fists on the ring, turned by `steer` degrees to the left.
Posture OnTheWheel(Posture body, float steer) {
    body.LeftFist = {1, Car::RingPoint(Car::LeftGrip - steer), {-35, 15, -75 + steer}};
    body.RightFist = {1, Car::RingPoint(Car::RightGrip - steer), {-35, -15, 75 + steer}};
    return body;
}

// clang-format off
/// Leant back a little in the seat, the feet on the pedals and the hands in the lap.
Posture Seated() {
    return {.Shift = {0, HipsOnTheOrigin, 0}, .Pelvis = {-35, 0, 0}, .Bend = {24, 0, 0}, .Gaze = {4, 0, 0},
            .LeftArm = {.Swing = 30, .Spread = 10, .Elbow = 60, .Twist = 20},
            .RightArm = {.Swing = 30, .Spread = 10, .Elbow = 60, .Twist = 20},
            .LeftFoot = {1, LeftPedal, -6, -12}, .RightFoot = {1, RightPedal, 8, -18}};
}
// clang-format on

Posture Driving(float steer) {
    return OnTheWheel(Seated(), steer).With([&](Posture& body) {
        // The shoulders turn and lean into the turn, which brings the far hand over the top of the ring.
        body.Bend += Vec3(std::abs(steer) / 8, -steer / 3, steer / 8);
        body.Gaze = {2, -steer / 4, 0};
    });
}

/// Over the wheel, the arms hanging and the head on one side.
Posture Slumped() {
    return Seated().With([](Posture& body) {
        body.Bend = {75, 4, 8};
        body.Gaze = {55, 25, 15};
        body.LeftArm = {20, 14, 25};
        body.RightArm = {8, 24, 35};
    });
}

/// Seated, breathing, with the hands on the wheel: turned left, straight and right, to be blended by the steering.
std::vector<Clip> Steering() {
    std::vector<Clip> clips;
    for (const auto& [name, steer] :
         {std::pair{"DriveLeft", Car::FullSteer}, {"Drive", 0.f}, {"DriveRight", -Car::FullSteer}}) {
        const Posture body = Driving(steer);
        const Posture breathing = body + Posture{.Bend = {-2, 0, 0}, .Gaze = {-1, 3, 0}};
        clips.push_back(
            KeyPoses{.Name = name, .Loop = true, .Lag = .2f, .Keys = {{0, body}, {2, breathing}, {4, body}}});
    }
    return clips;
}

/// Into the seat through the left door, which `reach` metres away puts in this car's driver's seat; beyond the
/// usual reach, across the other seat. The right door is its image.
Clip GetIn(std::string name, float reach, bool pullsOut) {
    const Vec3 seat{0, Car::SeatHeight, reach};
    const float across = reach - Car::SeatReach;
    // A yank at the driver: the fists close on him in the seat and come back past the hips, hauling him out behind.
    const float yank = pullsOut ? Car::YankTime : 0;
    const Posture grabbing = StandingAt({.32f, 0, .12f}, -20).With([](Posture& body) {
        body.Shift = {0, -.16f, .06f};
        body.Pelvis = {18, 0, 0};
        body.Bend = {24, -20, 0};
        body.RightFist = {1, {-.05f, 1.05f, .6f}, {-20, -60, 40}};
        body.LeftFist = {1, {-.3f, 1.0f, .55f}, {-20, 40, -40}};
    });
    const Posture hauling = StandingAt({.45f, 0, -.05f}, 25).With([](Posture& body) {
        body.Shift = {0, -.14f, -.08f};
        body.Pelvis = {-6, 20, 0};
        body.Bend = {-10, 25, 0};
        body.Gaze = {5, 35, 0};
        body.RightFist = {1, {.45f, 1.0f, .1f}, {-10, 60, 30}};
        body.LeftFist = {1, {.2f, 1.05f, .3f}, {-10, 40, -30}};
    });
    const Posture reaching = StandingAt({.05f, 0, .03f}).With([](Posture& body) {
        body.Bend = {10, -10, 0};
        body.Gaze = {6, 14, 0};
        body.RightFist = {1, Car::Handle + Vec3(0, 0, -.03f), {0, 0, 90}};
    });
    const Posture pulling = StandingAt({.38f, 0, -.2f}, -15).With([](Posture& body) {
        body.Pelvis = {4, -6, 0};
        body.Bend = {6, -18, 0};
        body.Gaze = {4, -25, 0};
        body.LeftArm = {20, 30, 40};
        body.RightArm = {40, 50, 30};
    });
    // The left foot goes in onto the car's floor while the hips turn their back to the seat and come down on it.
    const Posture steppingIn = StandingAt({.3f, 0, .35f}, -70).With([&](Posture& body) {
        body.Shift = {0, -.3f, -.12f};
        body.Pelvis = {-30, 0, 0};
        body.Bend = {40, 0, 0};
        body.Gaze = {10, 0, 0};
        body.LeftFoot = {1, {-.05f, Car::FloorHeight, .95f}, -60, 0};
        body.RightFoot = {1, {.3f, 0, .2f}, -40, 0};
        body.LeftFist = {1, {-.35f, 1.15f, .35f}, {-60, 0, -30}};
        body.RightArm = {30, 30, 40};
    });
    const Posture sittingDown =
        InSeat(Seated(), Vec3(.1f, Car::SeatHeight + .08f, Car::SeatReach - .2f), -75).With([&](Posture& body) {
            body.RightFoot = {1, {.25f, Car::FloorHeight / 2, .55f}, -60, -10};
            body.Pelvis.x += 20;
            body.Bend.x -= 10;
        });
    Posture sliding = InSeat(Seated(), seat - Vec3(0, 0, across / 2), -90);
    sliding.Bend.z = 10;
    const Posture seated = InSeat(Seated(), seat, -90), driving = InSeat(Driving(0), seat, -90);
    std::vector<Key> keys{{0, Standing()}};
    if (pullsOut) {
        keys.push_back({.25f, reaching, Ease::Smooth});
        keys.push_back({.5f, grabbing});
        keys.push_back({.5f + yank, hauling, Ease::Out});
    } else {
        keys.push_back({Car::HandleTime, reaching, Ease::Smooth});
        keys.push_back({.6f, pulling});
    }
    const float start = keys.back().Time - .6f;
    keys.push_back({start + .85f, steppingIn});
    keys.push_back({start + 1.0f, sittingDown});
    if (across > 0) keys.push_back({start + 1.1f + across / 2, sliding});
    const float sat = start + Car::SeatedTime + across;
    keys.push_back({sat, seated, Ease::Smooth});
    keys.push_back({sat + .3f, driving, Ease::Smooth});
    return Rooted(KeyPoses{.Name = std::move(name), .Lag = .06f, .Keys = keys, .Events = {{sat, "StartTweak"}}});
}

/// Out of the seat, the left foot first, and up beside the left door; a step back and a turn leave the body behind the
/// door point and clear of the door, facing the car as the door closes.
Clip GetOut(std::string name, float reach) {
    const Vec3 seat{0, Car::SeatHeight, reach};
    const float across = reach - Car::SeatReach;
    const Posture driving = InSeat(Driving(0), seat, -90);
    const Posture nearDoor = InSeat(Seated(), {0, Car::SeatHeight, Car::SeatReach}, -90);
    const Posture turned =
        InSeat(Seated(), {.05f, Car::SeatHeight, Car::SeatReach - .05f}, -140).With([](Posture& body) {
            body.Pelvis = {-70, 0, 0};
            body.LeftFoot = {1, {-.05f, 0, .3f}, -150, 0};
            body.LeftFist = {1, {-.25f, .6f, .3f}, {-60, 0, -30}};
        });
    const Posture rising = StandingAt({.05f, 0, .3f}, -150).With([](Posture& body) {
        body.Shift = {0, -.22f, -.05f};
        body.Pelvis = {30, 0, 0};
        body.Bend = {22, 0, 0};
        body.Gaze = {10, 0, 0};
        body.LeftFoot = {1, {-.05f, 0, .15f}, -150, 0};
        body.RightFoot = {1, {.1f, Car::FloorHeight, .75f}, -120, 0};
    });
    const Posture steppingBack = StandingAt({.35f, 0, -.15f}, -70).With([](Posture& body) {
        body.RightFoot.Place.y = .06f;
        body.Gaze = {0, 40, 0};
    });
    std::vector<Key> keys{{0, driving}};
    if (across > 0) keys.push_back({.2f + across / 2, nearDoor, Ease::Smooth});
    const float start = keys.back().Time;
    keys.push_back({start + .4f, turned, Ease::Smooth});
    keys.push_back({start + .85f, rising});
    keys.push_back({start + 1.25f, steppingBack});
    keys.push_back({start + Car::StepOutTime, StandingAt(Car::ClearOfTheDoor, 0), Ease::Smooth});
    return Rooted(KeyPoses{.Name = std::move(name), .Lag = .08f, .Keys = keys});
}

/// Thrown out of a moving car through the left door: a dive out sideways, the shoulder first, and a roll on the
/// ground. The origin is the car's jump-out point, facing the car's front; the body goes on as a ragdoll.
Clip JumpOut() {
    // clang-format off
    const Posture tucked = InSeat(Seated(), {.5f, Car::SeatHeight, 0}, 0).With([](Posture& body) {
        body.Bend = {80, -20, 0};
        body.Gaze = {20, -40, 0};
        body.LeftArm = {60, 30, 90, 20};
        body.RightArm = {80, 20, 100, 20};
    });
    const Posture diving{.Travel = {-.4f, .55f, 0}, .Heading = -20, .Shift = {0, -.5f, 0}, .Pelvis = {20, 0, -70},
                         .Bend = {30, 0, -10}, .Gaze = {10, 0, 30},
                         .LeftArm = {70, 60, 60, 20}, .RightArm = {90, 30, 90, 20},
                         .LeftLeg = {60, 10, 90, 30}, .RightLeg = {40, 10, 100, 30}};
    const Posture landing{.Travel = {-.9f, 0, .2f}, .Heading = -30, .Shift = {0, -.72f, 0}, .Pelvis = {30, 0, -100},
                          .Bend = {50, 0, 0}, .Gaze = {30, 0, 0},
                          .LeftArm = {100, 40, 100, 20}, .RightArm = {100, 40, 100, 20},
                          .LeftLeg = {100, 10, 130, 30}, .RightLeg = {100, 10, 130, 30}};
    const Posture rolled = landing.With([](Posture& body) {
        body.Travel = {-1.5f, 0, .5f};
        body.Pelvis.z = -280;
    });
    // clang-format on
    // The door is pushed open first, and is open by the time that the shoulder goes through it.
    return Rooted(KeyPoses{.Name = "JumpOutOfCar",
                           .Lag = .04f,
                           .Keys = {{0, tucked},
                                    {.2f, tucked},
                                    {.4f, diving, Ease::Out},
                                    {.7f, landing, Ease::In},
                                    {Car::JumpOutTime, rolled}}});
}

/// The hero's death at the wheel: the hands slip off and the body folds over it.
Clip DieInCar() {
    return KeyPoses{.Name = "DieInCar",
                    .Lag = .1f,
                    .Keys = {{0, Driving(0)},
                             {.15f, Driving(0) + Posture{.Bend = {-15, 0, 0}, .Gaze = {-20, 0, 0}}, Ease::Out},
                             {.8f, Slumped(), Ease::In},
                             {1.05f, Slumped()}}};
}

/// The city's drivers: seated at the wheel, slumped over it dead; and their ways out, by the door point of the left
/// door that each begins on (for a driver who is pulled out, the rear door's, behind it).
std::vector<Clip> Drivers() {
    const Vec3 seat{0, Car::SeatHeight, Car::SeatReach};
    const Posture driving = Driving(0);
    // The rear door point is behind the front one, which is the clip's right.
    const Vec3 fromRear{-Car::RearDoorBehind, Car::SeatHeight, Car::SeatReach};
    const Posture inSeat = InSeat(driving, fromRear, -90);
    const Posture grabbed = InSeat(driving, fromRear, -90).With([](Posture& body) {
        body.LeftFist.Hold = body.RightFist.Hold = 0;
        body.LeftArm = {60, 40, 60};
        body.RightArm = {50, 30, 70};
        body.Bend = {40, 0, -20};
        body.Gaze = {-10, -30, 0};
    });
    // Pulled out backwards by his collar, he lands on his back behind the door, and gets up.
    const Posture yanked{.Travel = {-.45f, .5f, .3f},
                         .Heading = -30,
                         .Shift = {0, -.5f, -.1f},
                         .Pelvis = {-50, 0, 0},
                         .Bend = {30, 0, 0},
                         .Gaze = {-20, 0, 0},
                         .LeftArm = {70, 50, 50},
                         .RightArm = {70, 50, 50},
                         .LeftLeg = {70, 10, 50, 20},
                         .RightLeg = {60, 10, 40, 20}};
    const Posture sprawled{.Travel = {-.1f, 0, -.25f},
                           .Heading = -20,
                           .Shift = {0, -.85f, -.5f},
                           .Pelvis = {-88, 0, 0},
                           .Gaze = {-70, 0, 0},
                           .LeftArm = {0, 40, 20},
                           .RightArm = {0, 30, 20},
                           .LeftLeg = {20, 8, 40, 30},
                           .RightLeg = {10, 6, 20, 30}};
    const Posture sitting = Standing().With([](Posture& body) {
        body.Travel = {-.1f, 0, -.1f};
        body.Heading = -20;
        body.Shift = {0, -.82f, -.48f};
        body.Pelvis = {-42, 0, 0};
        body.Bend = {34, 12, 0};
        body.Gaze = {4, 0, 0};
        body.LeftFoot = {1, {-.25f, 0, .3f}, -20};
        body.RightFoot = {1, {.0f, 0, .35f}, -10};
        body.LeftArm = {50, 12, 45};
        body.RightArm = {-32, 24, 14};
    });
    const Posture up = StandingAt({-.1f, 0, -.1f}, 0);
    const float yank = Car::YankTime;
    // A dead driver tips out of the door and lies on his chest beside it.
    const Posture slumped = InSeat(Slumped(), seat, -90);
    const Posture tipping = slumped.With([](Posture& body) {
        body.Travel = {-.05f, .45f, .55f};
        body.Heading = -150;
        body.Bend = {80, 0, 30};
        body.Pelvis = {-50, 0, -30};
        body.LeftFoot.Hold = body.RightFoot.Hold = 0;
        body.LeftLeg = {70, 10, 80, 20};
        body.RightLeg = {60, 10, 70, 20};
    });
    const Posture lying{.Travel = {.1f, 0, -.45f},
                        .Heading = -180,
                        .Shift = {0, -.84f, .3f},
                        .Pelvis = {88, 0, 0},
                        .Gaze = {60, 25, 0},
                        .LeftArm = {-10, 45, 60},
                        .RightArm = {10, 55, 40},
                        .LeftLeg = {4, 5, 10, 45},
                        .RightLeg = {8, 7, 18, 45}};
    return {
        KeyPoses{.Name = "SitInCar",
                 .Loop = true,
                 .Lag = .2f,
                 .Keys = {{0, driving}, {2, driving + Posture{.Bend = {-2, 0, 0}, .Gaze = {-1, 4, 0}}}, {4, driving}}},
        KeyPoses{.Name = "SlumpedInCar", .Loop = true, .Lag = .2f, .Keys = {{0, Slumped()}, {3, Slumped()}}},
        GetOut("GetOutOfCar", Car::SeatReach),
        KeyPoses{.Name = "SitInCarAtDoor",
                 .Loop = true,
                 .Lag = .2f,
                 .Keys = {{0, Rooted(InSeat(driving, seat, -90))}, {4, Rooted(InSeat(driving, seat, -90))}}},
        Rooted(KeyPoses{.Name = "PulledOutOfCar",
                        .Lag = .05f,
                        .Keys = {{0, inSeat},
                                 {.5f, inSeat},
                                 {.6f, grabbed, Ease::Out},
                                 {.5f + yank, yanked, Ease::In},
                                 {1.05f + yank, sprawled, Ease::In},
                                 {1.6f + yank, sprawled},
                                 {2.1f + yank, sitting},
                                 {Car::PulledOutTime, up, Ease::Smooth}}}),
        Rooted(KeyPoses{.Name = "FallOutOfCar",
                        .Lag = .1f,
                        .Keys = {{0, slumped}, {.5f, tipping}, {1.1f, lying, Ease::In}, {Car::CorpseFallTime, lying}}}),
    };
}

}  // namespace

namespace Car {

Vec3 RingPoint(float clock) {
    const Quat face = FromEuler(RingTilt, 0, 0);  // the top of the ring leans away from the driver
    const float angle = Radians(clock);
    return RingCentre + face * (Vec3(std::sin(angle), std::cos(angle), 0) * RingRadius);
}

Model Mockup() {
    using namespace Palette;
    // The front doors' frame: sills, the posts at the ends of the door, and the rail under the roof.
    constexpr float HingeAhead = 0.75f, DoorLength = 1.0f, Side = -SeatReach + 0.35f;
    constexpr float Floor = FloorHeight - SeatHeight, Roof = 1.35f - SeatHeight;
    const float front = HingeAhead, back = HingeAhead - DoorLength;
    Mesh car = Box({SeatSpacing / 2, Floor - 0.03f, 0.3f}, {1.8f, 0.06f, 1.6f}, Charcoal) +
               Box({0, -0.09f, 0.12f}, {0.5f, 0.12f, 0.52f}, Leather) +
               Box({0, 0.3f, -0.16f}, {0.5f, 0.62f, 0.1f}, Leather).Turned(-12, 0, 0) +
               Rod(RingCentre + Vec3(0, -0.25f, 0.35f), RingCentre, 0.025f, 0.025f, 6, Steel);
    for (const float x : {Side, SeatSpacing - Side}) {
        car = car + Box({x, Floor + 0.08f, (front + back) / 2}, {0.1f, 0.2f, DoorLength}, Slate) +
              Rod({x, Roof, front}, {x, Roof, back}, 0.03f, 0.03f, 6, Slate);
        for (const float z : {front, back}) car = car + Rod({x, Floor + 0.2f, z}, {x, Roof, z}, 0.03f, 0.03f, 6, Slate);
    }
    constexpr int Segments = 24;
    for (int i = 0; i < Segments; ++i)
        car = car + Rod(RingPoint(360.f * i / Segments), RingPoint(360.f * (i + 1) / Segments), 0.018f, 0.018f, 6,
                        i == 0 ? Flame : Ink);
    Model model;
    // Placed for a person whose origin is on the left door point, as the clips that begin standing have it.
    model.AddNode(
        {.Name = "Car", .MeshIndex = model.AddMesh("Car", car.Turned(0, -90, 0).Moved({0, SeatHeight, SeatReach}))});
    return model;
}

}  // namespace Car

std::vector<Clip> CarClips() {
    std::vector<Clip> clips = Steering();
    const float across = Car::SeatReach + Car::SeatSpacing;
    clips.push_back(GetIn("GetInCarLeft", Car::SeatReach, false));
    clips.push_back(GetIn("GetInCarRight", across, false).Mirrored("GetInCarRight"));
    clips.push_back(GetIn("PullDriverOut", Car::SeatReach, true));
    clips.push_back(GetOut("GetOutCarLeft", Car::SeatReach));
    clips.push_back(GetOut("GetOutCarRight", across).Mirrored("GetOutCarRight"));
    clips.push_back(JumpOut());
    clips.push_back(DieInCar());
    std::ranges::move(Drivers(), std::back_inserter(clips));
    return clips;
}

}  // namespace Art
