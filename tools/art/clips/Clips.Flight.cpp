/*
 * Builds the looping clips for hovering, flying and gliding, and the landing that is played once.
 * A flying clip is a base posture, banked for the sideways and turning versions, to which
 * Swaying() adds a small movement and takes it away again. The sways are differences, not postures
 * to be shown by themselves. The landing is made of variations on one kneeling posture and ends
 * standing.
 */
#include "art/clips/Clips.h"

// Flight, the glide and the landing that ends it. Arms are {swing, spread, elbow, twist, wrist, palm}, and legs
// {swing, spread, knee, ankle}.
namespace Art {
namespace {

// clang-format off
const Posture Hovering{.Shift = {0, .24f, 0}, .Pelvis = {3, 6, 0}, .Bend = {-9, -6, 0}, .Gaze = {4, 0, 0},
                       .LeftArm = {-12, 24, 34, 10}, .RightArm = {-16, 24, 38, 10},
                       .LeftLeg = {44, 3, 84, 48}, .RightLeg = {0, 0, 10, 52}};
// The hips pitch 44 degrees forward while the chest arches 16 back, and the gaze stays at the 4
// degrees of the hover, so the head keeps looking ahead.
const Posture Advancing{.Shift = {0, .2f, -.1f}, .Pelvis = {44, 0, 0}, .Bend = {-16, 0, 0}, .Gaze = {4, 0, 0},
                        .LeftArm = {-18, 22, 24, 10}, .RightArm = {-18, 22, 24, 10},
                        .LeftLeg = {26, 3, 66, 50}, .RightLeg = {-4, 1, 12, 56}};
const Posture Retreating{.Shift = {0, .22f, 0}, .Pelvis = {-16, 0, 0}, .Bend = {12, 0, 0}, .Gaze = {6, 0, 0},
                         .LeftArm = {38, 34, 44, 10}, .RightArm = {32, 34, 48, 10},
                         .LeftLeg = {52, 5, 72, 44}, .RightLeg = {22, 3, 26, 48}};
/// One fist ahead, and low enough to lie within the capsule of a fast flight.
const Posture Streaking{.Shift = {0, -.38f, -.1f}, .Pelvis = {86, 0, 0}, .Bend = {-12, -10, 0}, .Gaze = {26, 0, 0},
                        .LeftArm = {-8, 16, 18, 10}, .RightArm = {166, 6, 6, 0, 0, 80},
                        .LeftLeg = {14, 2, 38, 58}, .RightLeg = {-3, 0, 4, 62}};
const Posture Soaring{.Pelvis = {68, 0, 0}, .Bend = {-18, 0, 0}, .Gaze = {26, 0, 0},
                      .LeftArm = {-34, 72, 12, 0, -10, 20}, .RightArm = {-34, 72, 12, 0, -10, 20},
                      .LeftLeg = {0, 8, 30, 52}, .RightLeg = {-4, 8, 16, 54}};

// To be added to a posture.
const Posture Buoyed{.Shift = {0, .06f, 0}, .Bend = {-3, 0, 0}, .LeftArm = {0, -5, -5}, .RightArm = {0, -5, -5},
                     .LeftLeg = {-5, 0, -8}, .RightLeg = {-2, 0, -4}};
// Left and right limbs get different amounts, so the body shakes unevenly, and the lift is 1.5 cm
// against the 6 cm of Buoyed.
const Posture Buffeted{.Shift = {0, .015f, 0}, .Bend = {-2, 3, 0}, .LeftArm = {-3, 4, 2}, .RightArm = {1, -2, 2},
                       .LeftLeg = {-2, 1, -5}, .RightLeg = {2, 0, 6}};

/// On one knee, with a fist on the ground.
const Posture Kneeling{.Shift = {0, -.54f, -.1f}, .Pelvis = {46, -10, 0}, .Bend = {26, -14, 0}, .Gaze = {52, 0, 0},
                       .LeftArm = {-28, 48, 22, 10}, .RightArm = {72, 12, 6, 0, 0, 70},
                       .LeftFoot = {1, {-.25f, 0, .16f}, -18}, .RightFoot = {1, {.16f, 0, -.52f}, 8, 62}};
// clang-format on

Clip Swaying(std::string name, const Posture& body, const Posture& sway, float period) {
    // The sway is full at half the period and gone at the end, where the first posture returns to
    // close the loop. Lag follows the period, .24 s for a 2.4 s bob and .07 s for a .7 s flutter,
    // so it stays the same share of the cycle.
    return KeyPoses{.Name = std::move(name),
                    .Loop = true,
                    .Lag = period / 10,
                    .Keys = {{0, body}, {period / 2, body + sway}, {period, body}}};
}

/// The whole body rolled to the right about the way that it flies.
Posture Banked(Posture body, float degrees) {
    // The roll multiplies from the left, so it turns the already pitched hips about the clip's
    // forward axis. About the body's own forward axis it would go wrong in Streaking: pitched by
    // 86 degrees, that axis points almost at the ground, and the roll would swing the body off its
    // course.
    body.Pelvis = ToEuler(FromEuler(0, 0, -degrees) * FromEuler(body.Pelvis));
    // The head takes half of the bank, so 40 degrees gives -20 here. Any roll that the posture
    // already had in its gaze is replaced.
    body.Gaze.z = -degrees / 2;
    return body;
}

Clip HeroLanding() {
    // The hips start .3 m above the kneel, at -.24, with the right elbow bent for the fist to come
    // down. The footholds are those of Kneeling, so the feet stay planted through the drop.
    const Posture touching = Kneeling.With([](Posture& body) {
        body.Shift.y += .3f;
        body.Pelvis.x -= 16;
        body.RightArm = {60, 30, 80};
    });
    const Posture lookingUp = Kneeling.With([](Posture& body) {
        body.Shift.y += .02f;
        body.Gaze.x = 4;
    });
    return KeyPoses{.Name = "HeroLanding",
                    .Keys = {{0, touching},
                             {.07f, Kneeling, Ease::Out},
                             {.55f, lookingUp, Ease::Smooth},
                             {1.1f, Standing(), Ease::Smooth}}};
}

}  // namespace

std::vector<Clip> FlightClips() {
    constexpr float Bobbing = 2.4f, Flutter = .7f;  // s
    // Negative degrees bank to the left. The slower clips bob over 2.4 s, while fast flight and
    // the glide flutter over .7 s.
    return {
        Swaying("Hover", Hovering, Buoyed, Bobbing),
        Swaying("FlyForward", Advancing, Buoyed, Bobbing),
        Swaying("FlyBack", Retreating, Buoyed, Bobbing),
        Swaying("FlyLeft", Banked(Hovering, -20), Buoyed, Bobbing),
        Swaying("FlyRight", Banked(Hovering, 20), Buoyed, Bobbing),
        Swaying("FlyFast", Streaking, Buffeted, Flutter),
        Swaying("FlyFastLeft", Banked(Streaking, -40), Buffeted, Flutter),
        Swaying("FlyFastRight", Banked(Streaking, 40), Buffeted, Flutter),
        Swaying("Glide", Soaring, Buffeted, Flutter),
        Swaying("GlideLeft", Banked(Soaring, -28), Buffeted, Flutter),
        Swaying("GlideRight", Banked(Soaring, 28), Buffeted, Flutter),
        HeroLanding(),
    };
}

}  // namespace Art
