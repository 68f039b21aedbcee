/*
 * Describes bodies as stacks of rings and turns them into forms that can be sampled by height,
 * bearing and distance off the skin. Each form pairs its heights and bearings with a function that
 * returns a vertex complete with position, bone weights and a grey shade. The trunk form begins at
 * the waist; below it the leg form bends from the leg's profile into the trunk's, so both read the
 * same Trunk and meet at Level::Waist. Those functions hold on to the Physique they came from,
 * which must therefore outlive the forms.
 */
#include "art/people/Physique.h"

namespace Art {
namespace {

// Stands for the true in a ring's last column. The offsets x and z come before it, so a ring that
// is marked has to write them out even when they are 0.
constexpr bool Essential = true;
constexpr float Crotch = 0.845f, Seat = 0.91f;  ///< m; between them a leg turns into half a pelvis

constexpr float CapStart = -0.04f;  ///< m; from here up the collar bone shares the arm

// clang-format off
const Profile LegProfile{{
    // y       side    front   back    x       z
    {Level::Ankle, .036f, .042f, .042f, .092f},
    {.18f,     .036f,  .040f,  .043f,  .092f},
    {.34f,     .060f,  .052f,  .080f,  .094f,  0, Essential},
    {.455f,    .051f,  .054f,  .054f,  .092f},
    {Level::Knee, .054f, .068f, .050f, .092f,  0, Essential},
    {.57f,     .061f,  .068f,  .060f,  .093f},
    {.72f,     .083f,  .094f,  .084f,  .096f},
    {Crotch,   .088f,  .096f,  .098f,  .090f,  0, Essential},
    {Seat,     .088f,  .096f,  .110f,  .088f},
    {Level::Waist, .08f, .090f, .100f, .080f},
}, 0.1f};

// Heights count from the shoulder joint, so nearly all are negative. The last ring has no radius:
// it closes the arm in a point, set .085 m inwards to lie within the trunk's side.
const Profile ArmProfile{{
    {ArmLevel::Wrist, .023f, .029f, .029f},
    {-.47f,    .030f,  .034f,  .034f},
    {-.36f,    .044f,  .048f,  .046f},
    {ArmLevel::Elbow, .042f, .040f, .054f, 0,  0, Essential},
    {-.235f,   .044f,  .048f,  .046f},
    {-.15f,    .050f,  .062f,  .060f},
    {-.045f,   .062f,  .070f,  .068f,  .002f,  0, Essential},
    {.012f,    .060f,  .060f,  .064f,  -.012f},
    {.040f,    .050f,  .040f,  .046f,  -.040f},
    {ArmLevel::Top, 0, 0,      0,      -.085f},
}};
// clang-format on

int TrunkSides(Detail detail) {
    // Keep both counts even: RightLegForm takes half of them to match its columns to half a trunk.
    return detail == Detail::Full ? 12 : 6;
}

// Forms carry brightness only, as a grey, and no colour of their own.
Color Shade(float brightness) {
    return Shaded(White, brightness);
}

}  // namespace

// clang-format off
const Physique Physique::Athlete{
    .Trunk = {{
        // y     side   front  back   x  z
        {Seat,   .172f, .094f, .120f},
        {.99f,   .156f, .098f, .108f},
        {1.10f,  .142f, .102f, .088f, 0, 0, Essential},
        {1.20f,  .160f, .108f, .098f},
        {1.28f,  .182f, .114f, .112f},
        {1.32f,  .190f, .138f, .118f, 0, 0, Essential},
        {1.41f,  .198f, .126f, .122f},
        {1.47f,  .176f, .078f, .104f, 0, 0, Essential},
        {1.515f, .078f, .052f, .074f, 0, 0, Essential},
        {1.54f,  .056f, .048f, .062f},
        {1.62f,  .054f, .052f, .056f},
    }, 0.25f},
    .ShoulderSpan = 0.42f, .ArmGirth = 1.1f, .LegGirth = 1.03f, .Softness = 0};

// The glasses and the bandana are fitted to HeadProfile of this physique whoever wears them, so a
// change here can move them on other people too.
const Physique Physique::Man{
    .Trunk = {{
        {Seat,   .168f, .092f, .114f},
        {.99f,   .158f, .100f, .104f},
        {1.10f,  .152f, .108f, .090f, 0, 0, Essential},
        {1.21f,  .156f, .110f, .096f},
        {1.33f,  .170f, .118f, .108f, 0, 0, Essential},
        {1.41f,  .176f, .102f, .108f},
        {1.468f, .158f, .066f, .092f, 0, 0, Essential},
        {1.515f, .064f, .046f, .066f, 0, 0, Essential},
        {1.54f,  .050f, .044f, .056f},
        {1.62f,  .050f, .050f, .054f},
    }, 0.25f},
    .ShoulderSpan = 0.385f, .ArmGirth = 0.9f, .LegGirth = 0.95f, .Softness = 0.25f};

// The waist ring sits at 1.13 m here and at 1.10 m on Man. Rings may move like this because
// TrunkForm picks bones by fixed heights and not by ring.
const Physique Physique::Woman{
    .Trunk = {{
        {Seat,   .176f, .084f, .124f},
        {.99f,   .160f, .088f, .112f},
        {1.13f,  .112f, .080f, .066f, 0, 0, Essential},
        {1.245f, .128f, .090f, .078f},
        {1.285f, .138f, .120f, .084f},
        {1.335f, .143f, .126f, .086f, 0, 0, Essential},
        {1.41f,  .146f, .088f, .088f},
        {1.462f, .132f, .054f, .074f, 0, 0, Essential},
        {1.505f, .050f, .038f, .054f, 0, 0, Essential},
        {1.54f,  .039f, .036f, .046f},
        {1.62f,  .041f, .044f, .046f},
    }, 0.2f},
    .ShoulderSpan = 0.32f, .ArmGirth = 0.76f, .LegGirth = 0.92f, .Softness = 1};

// The belly is the front column: .176 m at 1.10 m, where Man has .108 m.
const Physique Physique::Heavy{
    .Trunk = {{
        {Seat,   .184f, .104f, .122f},
        {.99f,   .192f, .142f, .114f},
        {1.10f,  .200f, .176f, .108f, 0, 0, Essential},
        {1.21f,  .198f, .170f, .112f},
        {1.33f,  .192f, .142f, .118f, 0, 0, Essential},
        {1.41f,  .184f, .110f, .114f},
        {1.468f, .164f, .072f, .098f, 0, 0, Essential},
        {1.515f, .072f, .054f, .074f, 0, 0, Essential},
        {1.54f,  .058f, .052f, .062f},
        {1.62f,  .056f, .056f, .058f},
    }, 0.2f},
    .ShoulderSpan = 0.4f, .ArmGirth = 1.12f, .LegGirth = 1.12f, .Softness = 0.1f};

const Physique Physique::Slender{
    .Trunk = {{
        {Seat,   .150f, .080f, .104f},
        {.99f,   .140f, .082f, .094f},
        {1.12f,  .118f, .082f, .070f, 0, 0, Essential},
        {1.23f,  .128f, .088f, .078f},
        {1.33f,  .142f, .100f, .086f, 0, 0, Essential},
        {1.41f,  .148f, .088f, .090f},
        {1.465f, .134f, .056f, .076f, 0, 0, Essential},
        {1.510f, .052f, .040f, .056f, 0, 0, Essential},
        {1.54f,  .042f, .038f, .048f},
        {1.62f,  .043f, .045f, .048f},
    }, 0.22f},
    .ShoulderSpan = 0.34f, .ArmGirth = 0.72f, .LegGirth = 0.84f, .Softness = 0.7f};
// clang-format on

Form Physique::TrunkForm(Detail detail) const {
    std::vector<float> heights = Trunk.Heights(detail);
    // The seat ring gives way to the waist only in this list. It stays in Trunk, where
    // RightLegForm samples it for the pelvis. There must be at least one height, or front() is
    // undefined.
    heights.front() = Level::Waist;
    const auto at = [this](float y, float bearing, float puff) {
        Vertex point{.Position = Trunk.At(y, bearing, puff)};
        // A bone named twice in a row has the stretch between to itself, and the changes lie about
        // the joints. The chest joint, for one, stands at .98 + .10 + .17 = 1.25 m, midway between
        // 1.18 and 1.32.
        point.Skin = BindingAt(y, {{1.02f, Hips},
                                   {1.13f, Spine},
                                   {1.18f, Spine},
                                   {1.32f, Chest},
                                   {1.5f, Chest},
                                   {1.55f, Neck},
                                   {1.61f, Head}});
        // Ramps given from high to low grow downwards. The two shadows never meet, as one ends at
        // 1.42 m and the other starts at 1.53 m, so the darkest the trunk gets is 1 - .25 = .75
        // under the chin.
        const float underArm = InverseLerp(0.1f, 0.19f, std::abs(point.Position.x)) * InverseLerp(1.42f, 1.34f, y);
        const float underChin = InverseLerp(1.53f, 1.6f, y);
        point.Tint = Shade(1 - 0.14f * underArm - 0.25f * underChin);
        return point;
    };
    return {.Heights = heights, .Bearings = EvenBearings(TrunkSides(detail)), .At = at, .Tucked = true};
}

Form Physique::RightLegForm(Detail detail) const {
    // One column runs up the inside to the crotch, and the others end in the points of half the trunk.
    const int sides = TrunkSides(detail) / 2 + 2;
    // In full detail 12 / 2 + 2 = 8 columns stand 45 degrees apart, otherwise 6 / 2 + 2 = 5 stand
    // 72 apart.
    const float step = 360.f / sides;
    const auto at = [this, step, leg = LegProfile.Widened(LegGirth)](float y, float bearing, float puff) {
        // Spreads all columns but the inner one over half the trunk. With a step of 45, bearings
        // -45 to 225 become 0 to 180 in steps of 30, exactly the corners of a trunk with 12 sides;
        // with other numbers the waist would show gaps.
        const float onTrunk = 180 * InverseLerp(step - 90, 270 - step, bearing);
        // The exact comparison works because -90 is the very bearing that the columns start from.
        const Vec3 pelvis = bearing == -90 ? Vec3(0, y, 0) : Trunk.At(y, onTrunk, puff);
        // The blend starts at .785 m, is at .06 / .125 = .48 by the crotch, and is all trunk from
        // the seat up.
        Vertex point{.Position = Lerp(leg.At(y, bearing, puff), pelvis, InverseLerp(Crotch - 0.06f, Seat, y))};
        // Nothing may cross the middle, where the mirrored leg begins.
        point.Position.x = std::max(point.Position.x, 0.f);

        const Binding limb = BindingAt(y, {{0.08f, RightFoot},
                                           {0.15f, RightShin},
                                           {0.455f, RightShin},
                                           {0.57f, RightThigh},
                                           {0.8f, RightThigh},
                                           {Level::Waist, Hips}});
        // Along the inner seam the hips take over from the thigh, so that the two halves stay
        // together when the legs swing apart. At the crotch, .015 m from the middle, they take
        // half.
        const float onSeam = InverseLerp(0.03f, 0, point.Position.x) * InverseLerp(0.75f, Crotch, y);
        point.Skin = Binding::Between(limb, Binding::To(Hips), onSeam);
        point.Tint = Shade(1 - 0.1f * InverseLerp(0.07f, 0, point.Position.x) * InverseLerp(Seat, Crotch, y));
        return point;
    };
    return {LegProfile.Heights(detail), EvenBearings(sides, -90), at};
}

Form Physique::RightArmForm(Detail detail) const {
    const auto at = [this, arm = ArmProfile.Widened(ArmGirth)](float y, float bearing, float puff) {
        const bool isTop = y >= ArmLevel::Top;
        Vertex point{.Position = arm.At(y, bearing, isTop ? 0 : puff)};
        // Above the joint the height grows with the root of the girth: at .72 the top drops from
        // .058 to about .049 m. The puff is added here as height, since at the top it is withheld
        // from the radius to keep the point closed.
        if (y > 0) point.Position.y = y * std::sqrt(ArmGirth) + puff * y / ArmLevel::Top;
        // The last two stops span the same range as the turn below, so the two must change
        // together. At .009 m, halfway, the collar bone carries half and the point is turned back
        // by 11 of the 22 degrees.
        point.Skin = BindingAt(y, {{-0.59f, RightHand},
                                   {-0.51f, RightForearm},
                                   {-0.345f, RightForearm},
                                   {-0.235f, RightUpperArm},
                                   {CapStart, RightUpperArm},
                                   {ArmLevel::Top, RightShoulder}});
        // What the collar bone carries does not come down with the arm, so it may not go up into the bind pose either.
        point.Position =
            FromEuler(0, 0, -Skeleton::ArmSpread * InverseLerp(CapStart, ArmLevel::Top, y)) * point.Position;
        point.Tint = Shade(1 - 0.12f * InverseLerp(0, -0.05f, point.Position.x) * InverseLerp(0.02f, -0.05f, y));
        return point;
    };
    return {ArmProfile.Heights(detail), EvenBearings(detail == Detail::Full ? 7 : 4, 90), at};
}

}  // namespace Art
