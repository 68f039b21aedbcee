/*
 * Turns a few measurements at a time into meshes in metres, keeping no state between calls, so
 * parts can be built in any order. Both kinds of wheel are profiles run through Spin, flat glass
 * and plates go through Facing, and the rest is mostly boxes. Wheels are built for the right side,
 * and BuildCar and BuildWreck mirror them for the left. Several parts lean on each other's
 * numbers: Plate on the depth of Bumper, LampGlow on that of Lamp, and the dashboard in Interior
 * on the same WheelFromHip that places the steering wheel.
 */
#include "art/vehicles/Parts.h"

namespace Art::Vehicles {
namespace {

// Spin compares tints with this exact colour to choose the tyre's material, so a shaded rubber
// would come out as chrome.
constexpr Color Rubber = Color::Hex(0x25272f);

/// A point of a profile spun about the x axis: the radius, where along x, and its colour.
struct Turn {
    // Exactly 0 puts the point on the axis, where Spin makes a fan of triangles instead of a ring
    // of quads. Two neighbouring points must not both be 0, or too few corners are left for a
    // face.
    float Radius;
    float X;
    Color Tint;
};

/// Spins a profile about x. Listed from the wheel's inside out, the faces look away from the profile's left. Turned
/// half a side, a wheel of few sides stands on a flat, and is made larger to stand on the ground.
Mesh Spin(const std::vector<Turn>& profile, int sides, int spokes = 0, Color spokeShade = Black, bool flat = false) {
    // With 8 sides the corners are pushed out by 1 / cos(22.5°), about 1.08, so that the middle of
    // each flat lies at the given radius and the hub height still fits. A flat comes to the bottom
    // only with an even number of sides.
    const float start = flat ? 0.5f : 0, reach = flat ? 1 / std::cos(Pi / sides) : 1;
    Mesh mesh;
    for (size_t k = 1; k < profile.size(); ++k) {
        const Turn &from = profile[k - 1], &to = profile[k];
        for (int side = 0; side < sides; ++side) {
            const auto at = [&](const Turn& turn, int around) {
                const float angle = 2 * Pi * (around + start) / sides;
                return Vec3(turn.X, turn.Radius * reach * std::cos(angle), turn.Radius * reach * std::sin(angle));
            };
            const float angle = 2 * Pi * (side + start + 0.5f) / sides;
            const Vec3 radial(0, std::cos(angle), std::sin(angle));
            // The profile's step turned a quarter: a step along +x faces away from the axle, a
            // step inward to the hub faces +x, and a step outward from it faces -x.
            const Vec3 outward = radial * (to.X - from.X) - Right * (to.Radius - from.Radius);
            // A hub's dish is a fan; every other slice of it is a spoke.
            const bool gap = spokes > 0 && to.Radius == 0 && side % (sides / spokes) != 0;
            // A hub's fan is its centre's colour throughout, so that a plain rim does not fade into the tyre.
            const Color rim = to.Radius == 0 ? to.Tint : from.Tint;
            // Ten sides and five spokes give a step of 2, so slices 0, 2, 4, 6 and 8 keep the
            // rim's colour and the odd ones take the dark shade. The step is a whole-number
            // division, so spokes must not exceed sides.
            const Color near = gap ? spokeShade : rim, far = gap ? spokeShade : to.Tint;
            std::vector<Vertex> corners{{.Position = at(from, side), .Tint = near},
                                        {.Position = at(from, side + 1), .Tint = near},
                                        {.Position = at(to, side + 1), .Tint = far},
                                        {.Position = at(to, side), .Tint = far}};
            // On the axis both corners of an edge fall on one point, so one of them goes and a
            // triangle is left.
            if (to.Radius == 0) corners.pop_back();
            if (from.Radius == 0) corners.erase(corners.begin());
            AddFacing(mesh, corners, outward,
                      to.Tint == from.Tint && from.Tint == Rubber ? PlainMaterial : ChromeMaterial);
        }
    }
    return mesh;
}

constexpr float LampDepth = 0.05f;  ///< m of a near lamp's glass, half of it proud of the body

/// An upright quad across z, looking along `outward`.
Mesh Facing(Vec3 center, Vec2 size, float outward, const Paint& paint) {
    const Vec2 half = size / 2.f;
    Mesh mesh;
    std::vector<Vertex> corners;
    for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
        corners.push_back({.Position = center + Vec3(corner * half, 0), .Tint = paint.Tint});
    // The corners run in the same order for either end; only this direction tells nose from tail.
    AddFacing(mesh, corners, {0, 0, outward}, paint.Material);
    return mesh;
}

}  // namespace

Mesh Wheel(const WheelLook& look, Detail detail) {
    const float r = look.Radius, half = look.Width / 2;
    switch (detail) {
        case Detail::Near:
            // The tread is crowned, from 0.92 of the radius at the shoulders to the full radius in
            // the middle. At a width of 0.2 the dish starts at x = 0.06 and rises to 0.085 at the
            // hub, still behind the sidewall at 0.1.
            return Spin({{0, -half, Rubber},
                         {r * 0.92f, -half, Rubber},
                         {r, 0, Rubber},
                         {r * 0.92f, half, Rubber},
                         {r * 0.68f, half - 0.005f, Rubber},
                         {r * 0.62f, half - 0.04f, look.Rim},
                         {0, half - 0.015f, Shaded(look.Rim, 1.15f)}},
                        10, look.Spokes, Shaded(look.Rim, 0.3f));
        case Detail::Middle:
            // The profile starts at the tread, not on the axis, so the wheel is open on its inner
            // side.
            return Spin({{r, -half, Rubber}, {r, half, Rubber}, {r * 0.65f, half, Rubber}, {0, half, look.Rim}}, 8, 0,
                        Black, true);
        case Detail::Far: break;
    }
    // Only its face: from afar a wheel is seen from the side, under the body.
    // Eight sides: six read as nuts beside the round body.
    return Spin({{r, half, Rubber}, {0, half, Shaded(look.Rim, 0.8f)}}, 8, 0, Black, true);
}

Mesh BurntWheel(const WheelLook& look) {
    // BuildWreck lowers the hubs by the same 0.85, so that the smaller wheel still touches the
    // ground; change both together.
    const float r = look.Radius * 0.85f, half = look.Width / 2;
    const Color charred = Shaded(Asphalt, 0.7f);
    // It starts and ends on the axis, so both sides are closed: this wheel lies clear of the
    // shell, where its back can show.
    return Spin({{0, -half, Ink},
                 {r, -half, Ink},
                 {r, half, Ink},
                 {r * 0.75f, half, charred},
                 {0, half - 0.03f, charred}},
                8)
        .Changed([](Vertex& corner) { corner.Tint = Shaded(corner.Tint, 0.8f); });
}

Mesh Lamp(Vec3 center, Vec2 size, float outward, Color light, Detail detail) {
    // A flat lamp has no depth, so it stands 12 mm off the body rather than in the same plane.
    if (detail != Detail::Near)
        return Facing(center + Vec3(0, 0, outward * 0.012f), size, outward, {light, LampMaterial});
    return Box(center, {size.x, size.y, LampDepth}, {light, LampMaterial});
}

Mesh LampGlow(Vec3 center, Vec2 size, float outward, Color light) {
    constexpr float Proud = 0.004f;  // m before the glass
    // The near glass ends 0.025 before the centre, so the glow lies at 0.029.
    return Facing(center + Vec3(0, 0, outward * (LampDepth / 2 + Proud)), size, outward, {light, LampMaterial});
}

Mesh Bumper(float z, float height, float halfWidth, float outward, const Paint& paint, Detail detail) {
    constexpr Vec3 Size(0, 0.16f, 0.16f);  // m high and deep
    // Pushed out 0.03 with a depth of 0.16, the bumper reaches 0.11 beyond the body's end and 0.05
    // into it.
    const Vec3 center(0, height, z + outward * 0.03f);
    const Vec3 size(halfWidth * 2, Size.y, Size.z);
    return detail == Detail::Near ? BevelledBox(center, size, 0.035f, paint) : Box(center, size, paint);
}

// The plate stands 5 mm before the front of a straight bumper, at 0.11, and the strip 1 mm before
// the plate. A bent bumper needs PlateOn instead.
Mesh Plate(float z, float height, float outward) {
    return Facing({0, height, z + outward * 0.115f}, {0.42f, 0.11f}, outward, Color::Hex(0xf4f1e4)) +
           Facing({0, height, z + outward * 0.116f}, {0.3f, 0.035f}, outward, Navy);
}

Mesh WingMirror(Vec3 foot, float side) {
    // The arm ends 0.1 out and the head begins at 0.07, so they overlap without a gap. The glass
    // sits 1 mm behind the head, facing the tail.
    const Vec3 head = foot + Vec3(side * 0.12f, 0.06f, -0.03f);
    return Box(foot + Vec3(side * 0.05f, 0.02f, 0), {0.1f, 0.04f, 0.05f}, {White, PaintMaterial}) +
           Box(head, {0.1f, 0.1f, 0.06f}, {White, PaintMaterial}) +
           Facing(head + Vec3(0, 0, -0.031f), {0.08f, 0.08f}, -1, {Shaded(Sky, 0.8f), ChromeMaterial});
}

Mesh Interior(const Cabin& cabin) {
    // Walls only up to the waist, so that the far windows show through the near ones.
    const float w = cabin.HalfWidth, floor = cabin.Floor, top = cabin.Headliner, waist = cabin.Waist;
    const Color wall = Shaded(cabin.Trim, 1.25f);
    Mesh lining;
    const auto wallFace = [&](std::array<Vec3, 4> corners, Vec3 inward, Color tint) {
        std::vector<Vertex> vertices;
        for (Vec3 corner : corners) vertices.push_back({.Position = corner, .Tint = tint});
        AddFacing(lining, vertices, inward, PlainMaterial);
    };
    const float back = cabin.Back, front = cabin.Front;
    wallFace({Vec3(-w, floor, back), Vec3(w, floor, back), Vec3(w, floor, front), Vec3(-w, floor, front)}, Up,
             cabin.Trim);
    const float r = cabin.RoofHalfWidth;
    wallFace({Vec3(-r, top, cabin.RoofBack), Vec3(r, top, cabin.RoofBack), Vec3(r, top, cabin.RoofFront),
              Vec3(-r, top, cabin.RoofFront)},
             Down, Shaded(Concrete, 0.8f));
    for (float side : {-1.f, 1.f})
        wallFace({Vec3(side * w, floor, back), Vec3(side * w, waist, back), Vec3(side * w, waist, front),
                  Vec3(side * w, floor, front)},
                 {-side, 0, 0}, wall);
    // The front gets no wall, as the dashboard spans the full width there.
    wallFace({Vec3(-w, floor, back), Vec3(w, floor, back), Vec3(w, waist, back), Vec3(-w, waist, back)}, Forward, wall);

    const Vec3 hip = cabin.Driver;
    const auto seat = [&](float x, float z, float width, float height = 0.62f) {
        // The cushion is a block from the floor up to 7 cm below the hip point, so the floor must
        // lie lower than that.
        const float cushionTop = hip.y - 0.07f;
        const Mesh cushion =
            Box({x, (cabin.Floor + cushionTop) / 2, z + 0.08f}, {width, cushionTop - cabin.Floor, 0.5f}, cabin.Seats);
        // Raised by half its height first, the backrest turns about its foot, and only then moves
        // to the back of the cushion.
        const Mesh rest = Box({0, height / 2, 0}, {width, height, 0.12f}, Shaded(cabin.Seats, 1.1f))
                              .Turned(-16, 0, 0)
                              .Moved({x, cushionTop, z - 0.2f});
        return cushion + rest;
    };
    const Vec3 wheel = hip + WheelFromHip;
    // The lining is copied here, so every wallFace call has to come before this.
    Mesh inside = lining + seat(hip.x, hip.z, 0.5f) + seat(-hip.x, hip.z, 0.5f);
    // The headrests follow the front backrests' lean: 0.62 × sin 16° is 0.17, which from 0.2
    // behind the hip comes to about 0.37. A change of height or lean must move them too.
    for (float x : {hip.x, -hip.x})
        inside += Box({x, hip.y + 0.63f, hip.z - 0.38f}, {0.26f, 0.16f, 0.1f}, Shaded(cabin.Seats, 1.1f));
    // The bench's backrest leans to about 1.14 behind the driver's hip, just before the back wall
    // that BuildCar sets at 1.2.
    if (cabin.RearSeats) inside += seat(0, hip.z - 0.8f, w * 1.7f, 0.52f);
    const float dashTop = wheel.y - 0.04f, dashBack = wheel.z + 0.1f;
    inside += Box({0, (dashTop + dashTop - 0.32f) / 2, (dashBack + cabin.Front) / 2},
                  {w * 2, 0.32f, cabin.Front - dashBack}, cabin.Trim);
    inside += Box({0, (cabin.Floor + hip.y - 0.05f) / 2, hip.z + 0.15f}, {0.22f, hip.y - 0.05f - cabin.Floor, 0.7f},
                  cabin.Trim);
    return inside;
}

Mesh SteeringWheel() {
    constexpr int Segments = 8;
    constexpr float Grip = 0.018f;  // m, half the thickness of the rim
    const Color rim = Color::Hex(0x2a2d36);
    Mesh wheel;
    for (int i = 0; i < Segments; ++i) {
        const auto ring = [&](int at) {
            const float angle = 2 * Pi * at / Segments;
            const Vec3 radial(std::cos(angle), std::sin(angle), 0);
            const Vec3 center = radial * WheelRingRadius;
            // The rim's section is a diamond: outer, forward, inner and rear point, in the order
            // the faces below join them.
            return std::array{center + radial * Grip, center + Vec3(0, 0, Grip), center - radial * Grip,
                              center - Vec3(0, 0, Grip)};
        };
        const auto from = ring(i), to = ring(i + 1);
        const float mid = 2 * Pi * (i + 0.5f) / Segments;
        const Vec3 center = Vec3(std::cos(mid), std::sin(mid), 0) * WheelRingRadius;
        for (int k = 0; k < 4; ++k) {
            const int next = (k + 1) % 4;
            const std::vector<Vertex> corners{{.Position = from[k], .Tint = rim},
                                              {.Position = from[next], .Tint = rim},
                                              {.Position = to[next], .Tint = rim},
                                              {.Position = to[k], .Tint = rim}};
            // The arrow from the arc to the face's middle tells which way is out. Straight
            // segments cut inside the arc, so an outer face's middle lies 6 mm nearer the axis
            // than the arc, and its 9 mm along z decides. Fewer segments or a thinner grip would
            // turn those faces inward.
            const Vec3 faceMiddle = (from[k] + from[next] + to[next] + to[k]) / 4.f;
            AddFacing(wheel, corners, faceMiddle - center, PlainMaterial);
        }
    }
    const Color spoke = Shaded(Steel, 0.7f);
    // The bar ends at 0.18, inside the rim, whose inner edge is at 0.172.
    wheel += Box({0, -0.01f, 0.01f}, {WheelRingRadius * 2 - 0.02f, 0.04f, 0.015f}, spoke);
    wheel += Box({0, -WheelRingRadius / 2, 0.01f}, {0.035f, WheelRingRadius, 0.015f}, spoke);
    wheel += Box({0, 0, 0.02f}, {0.1f, 0.08f, 0.05f}, rim);
    // Leaning 25°, the column has dropped about 0.047 where the dashboard begins, 0.1 ahead, and
    // so enters just below its top edge at 0.04.
    wheel += Box({0, 0, 0.2f}, {0.05f, 0.05f, 0.32f}, rim);
    return wheel;
}

}  // namespace Art::Vehicles
