/*
 * Turns a Posture, which is a set of plain numbers, into a pose for each bone. Solve sets the
 * trunk first, then neck and head, then each arm and leg from its own angles. PlaceFoot and
 * PlaceFist afterwards bend a limb towards a given spot, as far as its Hold asks. They read the
 * poses set before them through Locate, so this order matters.
 */
#include "art/clips/Posture.h"

#include <cstring>

namespace Art {
namespace {

using Numbers = std::array<float, sizeof(Posture) / sizeof(float)>;

constexpr float SoftReach = 0.012f;  ///< m before full stretch from which a knee straightens gently, without a snap
constexpr float ToeRelease = 0.09f;  ///< m above the ground by which a bent toe has straightened

// Posture must hold floats alone, since the bytes of any other member would be added and scaled as
// if they were floats.
Numbers NumbersOf(const Posture& posture) {
    Numbers numbers;
    std::memcpy(numbers.data(), &posture, sizeof numbers);
    return numbers;
}

Posture PostureOf(const Numbers& numbers) {
    Posture posture;
    std::memcpy(static_cast<void*>(&posture), numbers.data(), sizeof numbers);
    return posture;
}

const Skeleton& Bones() {
    static const Skeleton skeleton;
    return skeleton;
}

/// Pitch, yaw and roll as the other side of the body has them.
Vec3 MirroredAngles(Vec3 angles) {
    return angles * Vec3(1, -1, -1);
}

/// One side of the body, which turns what is written for the right into its own bones and angles.
struct Side {
    BonePoses& Poses;
    bool IsLeft;

    Bone Own(Bone right) const { return IsLeft ? Opposite(right) : right; }
    Quat& RotationOf(Bone right) const { return Poses[Own(right)].Rotation; }
    Quat Turn(float pitch, float yaw, float roll) const {
        return FromEuler(IsLeft ? MirroredAngles({pitch, yaw, roll}) : Vec3(pitch, yaw, roll));
    }
};

void PoseArm(Side side, const Arm& arm) {
    // The collar bone goes a little way with the arm, as a real one does.
    const float raised = (1 - std::cos(Radians(arm.Swing)) * std::cos(Radians(arm.Spread))) / 2;
    const Quat collar = side.Turn(0, -9 * std::sin(Radians(arm.Swing)), arm.Shrug + 20 * raised);
    side.RotationOf(RightShoulder) = collar;
    // The collar's turn is taken out again, so that Swing and Spread stay measured against the
    // chest however far the collar has gone.
    side.RotationOf(RightUpperArm) =
        Inverse(collar) * side.Turn(-arm.Swing, 0, arm.Spread) * side.Turn(0, -arm.Twist, 0);
    side.RotationOf(RightForearm) = side.Turn(-std::max(arm.Elbow, 0.f), 0, 0) * side.Turn(0, -arm.Palm / 3, 0);
    side.RotationOf(RightHand) = side.Turn(0, -arm.Palm * 2 / 3, -arm.Wrist);
}

void PoseLeg(Side side, const Leg& leg) {
    side.RotationOf(RightThigh) = side.Turn(-leg.Swing, 0, leg.Spread);
    side.RotationOf(RightShin) = side.Turn(std::max(leg.Knee, 0.f), 0, 0);
    side.RotationOf(RightFoot) = side.Turn(leg.Ankle, 0, 0);
}

/// The foot bone of a foot that rolls over its heel or its ball, whichever then stays put.
Pose AnkleOf(const Foothold& foot) {
    const Vec3 ankle = Up * Bones().BindPose(RightFoot).Position.y;
    // At a pitch of 0 either pivot gives the plain ankle, so the foot does not jump as it changes
    // from heel to ball.
    const Vec3 pivot = foot.Pitch > 0 ? ankle + Bones().Joints[RightToe].Offset : Back * Skeleton::HeelLength;
    const Quat heading = FromEuler(0, foot.Yaw, 0), roll = FromEuler(foot.Pitch, 0, 0);
    return {foot.Place + heading * (pivot + roll * (ankle - pivot)), heading * roll};
}

void PlaceFoot(Side side, const Foothold& foot) {
    const float bone = Length(Bones().Joints[RightShin].Offset);  // thigh and shin are equally long
    const Pose ankle = AnkleOf(foot), hips = Locate(side.Poses, Hips);
    const Vec3 toAnkle = ankle.Position - Locate(side.Poses, side.Own(RightThigh)).Position;

    float reach = Length(toAnkle);
    // Near full stretch the reach only creeps towards two bone lengths, which keeps acos within
    // its range. A target 12 mm past the start of this zone leaves the leg 12 / e, or about 4.4
    // mm, short of straight.
    if (const float excess = reach - (2 * bone - SoftReach); excess > 0)
        reach = 2 * bone - SoftReach * std::exp(-excess / SoftReach);
    // Thigh, shin and reach form a triangle with two equal sides, so the knee bends by twice this
    // angle. A reach of one bone length gives 60 degrees here and 120 at the knee.
    const float halfBend = Degrees(std::acos(reach / (2 * bone)));

    // The knee's hinge lies across both the foot and the line from hip to ankle.
    const Vec3 along = Normalized(-toAnkle);
    const Vec3 hinge = ProjectOnPlane(FromEuler(0, foot.Yaw, 0) * Right, along);
    const Quat thigh = LookRotation(Cross(hinge, along), along) * FromEuler(-halfBend, 0, 0);
    const Quat knee = FromEuler(2 * halfBend, 0, 0);
    // The toe bends against the foot's pitch to stay flat while the heel lifts, and does so less
    // the higher the foot is.
    const float toeBend = std::max(foot.Pitch, 0.f) * SmoothStep(1, 0, foot.Place.y / ToeRelease);

    // Blends from the rotation that PoseLeg has left, so that must have run before.
    const auto obey = [&](Bone right, Quat rotation) {
        side.RotationOf(right) = Slerp(side.RotationOf(right), rotation, foot.Hold);
    };
    obey(RightThigh, Inverse(hips.Rotation) * thigh);
    obey(RightShin, knee);
    obey(RightFoot, Inverse(thigh * knee) * ankle.Rotation);
    obey(RightToe, FromEuler(-toeBend, 0, 0));
}

void PlaceFist(Side side, const Handhold& fist) {
    constexpr float Folded = 0.16f;  // m from shoulder to wrist
    const float upper = Length(Bones().Joints[RightForearm].Offset), lower = Length(Bones().Joints[RightHand].Offset);
    // Unlike a foot's place, a fist's moves with Rig, so it is first carried over to the ground's
    // frame.
    const Pose wrist = side.Poses[Rig] * WristOf(fist, side.IsLeft);
    const Vec3 toWrist = wrist.Position - Locate(side.Poses, side.Own(RightUpperArm)).Position;
    // A fist out of reach leaves the arm pointing at it, 6 mm short of straight, and one nearer
    // than 16 cm counts as 16 cm away.
    const float reach = std::clamp(Length(toWrist), Folded, upper + lower - SoftReach / 2);
    const auto angleOpposite = [](float opposite, float a, float b) {
        return Degrees(std::acos((a * a + b * b - opposite * opposite) / (2 * a * b)));
    };

    // The elbow hangs down, out and a little back.
    const Vec3 along = Normalized(-toWrist);
    // This is where the crook of the elbow faces, opposite to the elbow itself: inwards, up and
    // forward, as the chest sees it.
    const Vec3 crook = Locate(side.Poses, Chest).Rotation * Vec3(side.IsLeft ? 0.7f : -0.7f, 1, 0.45f);
    const Quat arm =
        LookRotation(ProjectOnPlane(crook, along), along) * FromEuler(angleOpposite(lower, upper, reach), 0, 0);
    // A straight arm has an inside angle of 180 and so a turn of 0, while a right angle gives -90,
    // bending the way PoseArm does.
    const Quat elbow = FromEuler(angleOpposite(reach, upper, lower) - 180, 0, 0);

    const auto obey = [&](Bone right, Quat rotation) {
        side.RotationOf(right) = Slerp(side.RotationOf(right), rotation, fist.Hold);
    };
    obey(RightUpperArm, Inverse(Locate(side.Poses, side.Own(RightShoulder)).Rotation) * arm);
    obey(RightForearm, elbow);
    obey(RightHand, Inverse(arm * elbow) * wrist.Rotation);
}

}  // namespace

Pose WristOf(const Handhold& fist, bool isLeft) {
    const Quat hand = FromEuler(fist.Angles) * FromEuler(-90, 0, 0);
    // Steps back from the middle of the fist to the wrist, which without any angles lies 8.2 cm
    // behind it.
    return {fist.Place - hand * Vec3(isLeft ? 0.012f : -0.012f, -0.082f, 0), hand};
}

Posture Posture::Mirrored() const {
    const Vec3 flip(-1, 1, 1);
    const auto mirrored = [&](const Foothold& foot) {
        return Foothold{foot.Hold, foot.Place * flip, -foot.Yaw, foot.Pitch};
    };
    // The values follow the order of Posture's members. Arms and legs just change places, being
    // written as if on the right, while feet and fists are places in space and need their x
    // flipped.
    return {Travel * flip,
            -Heading,
            Shift * flip,
            MirroredAngles(Pelvis),
            MirroredAngles(Bend),
            MirroredAngles(Gaze),
            RightArm,
            LeftArm,
            RightLeg,
            LeftLeg,
            mirrored(RightFoot),
            mirrored(LeftFoot),
            {RightFist.Hold, RightFist.Place * flip, MirroredAngles(RightFist.Angles)},
            {LeftFist.Hold, LeftFist.Place * flip, MirroredAngles(LeftFist.Angles)}};
}

// Hold is summed like the rest, so the weights of a blend should add up to 1: two held feet at
// half weight give 0.5 + 0.5 = 1.
Posture operator+(const Posture& a, const Posture& b) {
    auto sum = NumbersOf(a);
    std::ranges::transform(sum, NumbersOf(b), sum.begin(), std::plus());
    return PostureOf(sum);
}

Posture operator*(const Posture& posture, float factor) {
    auto numbers = NumbersOf(posture);
    for (float& number : numbers) number *= factor;
    return PostureOf(numbers);
}

BonePoses Solve(const Posture& posture) {
    BonePoses poses;
    for (int bone = 0; bone < BoneCount; ++bone) poses[bone].Position = Bones().Joints[bone].Offset;
    poses[Rig] = {posture.Travel, FromEuler(0, posture.Heading, 0)};
    poses[Hips] = {poses[Hips].Position + posture.Shift, FromEuler(posture.Pelvis)};
    poses[Spine].Rotation = poses[Chest].Rotation = FromEuler(posture.Bend / 2.f);

    const Quat chest = poses[Hips].Rotation * poses[Spine].Rotation * poses[Chest].Rotation;
    // Neck and head each take half of the turn, so together they reach the gaze however the trunk
    // leans. Rig is left out of `chest`, which makes the gaze relative to the heading.
    poses[Neck].Rotation = poses[Head].Rotation = Slerp(NoRotation, Inverse(chest) * FromEuler(posture.Gaze), 0.5f);

    for (bool isLeft : {true, false}) {
        const Side side{poses, isLeft};
        PoseArm(side, isLeft ? posture.LeftArm : posture.RightArm);
        PoseLeg(side, isLeft ? posture.LeftLeg : posture.RightLeg);
        if (const Foothold& foot = isLeft ? posture.LeftFoot : posture.RightFoot; foot.Hold > 0) PlaceFoot(side, foot);
        if (const Handhold& fist = isLeft ? posture.LeftFist : posture.RightFist; fist.Hold > 0) PlaceFist(side, fist);
    }
    return poses;
}

Pose Locate(const BonePoses& poses, Bone bone) {
    return bone == Rig ? poses[Rig] : Locate(poses, Bone(Bones().Joints[bone].Parent)) * poses[bone];
}

}  // namespace Art
