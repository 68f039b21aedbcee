#include "art/clips/Gait.h"

// A phase counts cycles, and a side is -1 for the left and 1 for the right.
namespace Art {
namespace {

constexpr float ToeOut = 6;        ///< degrees
constexpr float HeelRoll = 0.22f;  ///< share of the contact by which the foot lies flat
constexpr float HeelRise = 0.45f;  ///< share of the contact from which the heel lifts
constexpr float FollowThrough = 0.75f,
                Retraction = 0.45f;  ///< shares of the ground's speed that a swing starts and ends with
constexpr float ArmLag = 0.02f, ElbowLag = 0.07f, WristLag = 0.14f;  ///< phase

float Wave(float phase) {
    return std::cos(2 * Pi * phase);
}

/// 0 at both ends, and 1 at `peak`.
float Hump(float t, float peak) {
    return t < peak ? std::sin(Pi / 2 * t / peak) : SmoothStep(1, 0, InverseLerp(peak, 1, t));
}

Pose RootAt(const Gait& gait, float phase) {
    const float seconds = phase * gait.Cycle, halfTurn = Radians(gait.TurnRate * seconds) / 2;
    const float chord = halfTurn == 0 ? 1 : std::sin(halfTurn) / halfTurn;
    return {AngleAxis(Degrees(halfTurn), Up) * gait.Velocity * (seconds * chord), AngleAxis(Degrees(2 * halfTurn), Up)};
}

/// The print of a foot that is in the middle of its contact at that phase.
Foothold Footprint(const Gait& gait, float side, float phase) {
    const float facing = gait.Carriage.Pelvis.y;
    const Vec3 fromRoot = AngleAxis(facing, Up) * Right * (side * gait.Track) - Normalized(gait.Velocity) * gait.Trail;
    return {1, RootAt(gait, phase) * fromRoot, gait.TurnRate * phase * gait.Cycle + facing + side * ToeOut};
}

float ContactPitch(const Gait& gait, float t) {
    const float rise = InverseLerp(HeelRise, 1, t);
    return SmoothStep(gait.Strike, 0, t / HeelRoll) + gait.Push * rise * rise;
}

/// The foot in the air, `t` of the way from leaving one print to landing in the next.
Foothold Swing(const Gait& gait, float side, float printPhase, float t) {
    const Foothold from = Footprint(gait, side, printPhase), to = Footprint(gait, side, printPhase + 1);
    const float leaves = printPhase + gait.Contact / 2, span = 1 - gait.Contact;

    // Seen from the body, the foot runs on backwards for a moment, and is already drawing back when it lands.
    const Vec3 start = Inverse(RootAt(gait, leaves)) * from.Place,
               end = Inverse(RootAt(gait, leaves + span)) * to.Place;
    const Vec3 ground = -gait.Velocity * (span * gait.Cycle);
    const Vec3 carried = Lerp(start, end, SmoothStep(0, 1, t)) +
                         ground * (t * (1 - t) * (FollowThrough * (1 - t) * (1 - t) - Retraction * t));
    const float height = gait.Lift * std::pow(std::max(std::sin(Pi * t), 0.f), 0.8f) + gait.Kick * Hump(t, 0.33f);

    constexpr float DanglePerKick = 150;  ///< degrees a metre: a foot thrown high turns its sole to the sky
    const float pitch = SmoothStep(gait.Push, gait.Strike, InverseLerp(0.15f, 0.92f, t)) +
                        gait.Kick * DanglePerKick * Hump(std::min(t / 0.8f, 1.f), 0.33f);
    return {1, RootAt(gait, leaves + span * t) * carried + Up * height, SmoothStep(from.Yaw, to.Yaw, t), pitch};
}

Foothold FootAt(const Gait& gait, float side, float phase) {
    const float sinceLanding = Repeat(phase - (side > 0 ? 0.5f : 0) + gait.Contact / 2, 1);
    const float printPhase = phase - sinceLanding + gait.Contact / 2;
    if (sinceLanding > gait.Contact) return Swing(gait, side, printPhase, InverseLerp(gait.Contact, 1, sinceLanding));
    Foothold foot = Footprint(gait, side, printPhase);
    foot.Pitch = ContactPitch(gait, sinceLanding / gait.Contact);
    return foot;
}

/// 1 when the right leg is furthest ahead, and -1 when the left is.
float Stride(float phase) {
    return Wave(phase - 0.25f);
}

void SwingArm(Arm& arm, const Gait& gait, float side, float phase) {
    arm.Swing -= side * gait.ArmSwing * Stride(phase - ArmLag);
    arm.Elbow -= side * gait.ElbowSwing * Stride(phase - ElbowLag);
    arm.Twist -= side * gait.ArmSwing / 5 * Stride(phase - ElbowLag);
    arm.Wrist -= side * gait.ArmSwing / 6 * Stride(phase - WristLag);
}

Posture PostureAt(const Gait& gait, float phase) {
    Posture body = gait.Carriage;
    body.Travel = RootAt(gait, phase).Position;
    body.Heading = gait.TurnRate * phase * gait.Cycle;

    const float overLeft = Wave(phase), overEither = Wave(2 * phase);
    const float hipHeight = Skeleton().Joints[Hips].Offset.y + body.Shift.y;
    body.Shift +=
        Vec3(-gait.Sway * overLeft, gait.Bob * overEither, 0) + (AngleAxis(-gait.Bank, Forward) * Up - Up) * hipHeight;
    body.Pelvis += Vec3(0, -gait.HipTwist * Stride(phase), -gait.HipDrop * Wave(phase - 0.08f) - gait.Bank);

    // The chest answers the hips a moment later, and gives a little under each footfall.
    constexpr float NodPerBob = 55;  ///< degrees a metre
    const float nod = std::abs(gait.Bob) * NodPerBob * Wave(2 * phase - 0.15f);
    body.Bend += Vec3(nod, gait.HipTwist * Stride(phase) + gait.ShoulderTwist * Stride(phase - ArmLag),
                      gait.HipDrop * 1.3f * Wave(phase - 0.08f));
    body.Gaze += Vec3(nod / 2, gait.ShoulderTwist / 6 * Stride(phase - ElbowLag), -gait.Bank / 2);

    SwingArm(body.LeftArm, gait, -1, phase);
    SwingArm(body.RightArm, gait, 1, phase);
    body.LeftFoot = FootAt(gait, -1, phase);
    body.RightFoot = FootAt(gait, 1, phase);
    return body;
}

}  // namespace

Gait::operator Clip() const {
    return {Name, Cycle, true, [gait = *this](float seconds) { return PostureAt(gait, seconds / gait.Cycle); }};
}

}  // namespace Art
