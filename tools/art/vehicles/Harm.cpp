#include "art/vehicles/Harm.h"

#include "art/kit/Decal.h"

namespace Art::Vehicles {
namespace {

constexpr Color BareMetal = Color::Hex(0xb9c0c7), CrackedGlass = Color::Hex(0xe8eef2);
/// The paint in a dent's shade, which the car's colour darkens in turn.
constexpr Color DentShade = Color::Hex(0x6e6e6e);

/// A thin, straight mark from one point, where it is widest, tapering to another. Three corners cut fewer pieces
/// from the faces it lands on than four would, and a crack or a scrape thins out as it runs.
Outline Streak(Vec2 from, Vec2 to, float width) {
    const Vec2 along = glm::normalize(to - from), across = Vec2(-along.y, along.x) * (width / 2);
    return {from - across, to, from + across};
}

/// The decal's faces in one material, keeping only those on the side of the car that it was thrown at.
Mesh Landed(const Decal& decal, const Mesh& target, const std::string& material, Vec3 side) {
    const Mesh mark = decal.On(target);
    Mesh kept;
    for (const Mesh::Surface& surface : mark.Surfaces)
        for (size_t i = 0; i < surface.Corners.size(); i += 3) {
            const Vertex &a = surface.Corners[i], &b = surface.Corners[i + 1], &c = surface.Corners[i + 2];
            if (Dot(a.Position + b.Position + c.Position, side) <= 0) continue;
            kept.AddTriangle(a, b, c, material == PaintMaterial ? surface.Material : material);
        }
    return kept;
}

enum class Scar { Scrape, Dent };

/// A mark on one side: where along the car (0 the tail, 1 the nose) and how high (0 the sill, 1 the waist) it is
/// centred, how long, how tall and how slanted, from how much harm it shows, and whether it is large enough to be
/// drawn on the middle level of detail too.
struct Blow {
    Scar Kind;
    float Side;  ///< +1 right, -1 left
    float Along, Up;
    Vec2 Size;    ///< m
    float Slant;  ///< degrees, nose end up
    float From;
    bool Middle;
};

// Shown from the first grade on, then more from the middle one, and the worst at the last.
constexpr Blow Blows[] = {
    {Scar::Scrape, 1, 0.32f, 0.55f, {1.0f, 0.05f}, -5, 0.3f, true},
    {Scar::Dent, -1, 0.8f, 0.5f, {0.55f, 0.3f}, 0, 0.3f, true},
    {Scar::Scrape, -1, 0.72f, 0.35f, {0.7f, 0.04f}, 7, 0.3f, false},
    {Scar::Dent, 1, 0.52f, 0.45f, {0.6f, 0.32f}, 0, 0.6f, true},
    {Scar::Scrape, 1, 0.55f, 0.3f, {1.0f, 0.06f}, 3, 0.6f, false},
    {Scar::Dent, -1, 0.18f, 0.55f, {0.5f, 0.28f}, 0, 0.6f, false},
    {Scar::Scrape, -1, 0.4f, 0.65f, {1.2f, 0.05f}, -4, 0.6f, true},
    {Scar::Dent, 1, 0.12f, 0.5f, {0.45f, 0.3f}, 0, 0.9f, false},
    {Scar::Scrape, -1, 0.55f, 0.2f, {1.2f, 0.07f}, 2, 0.9f, false},
};

/// Where a windscreen or a rear window was struck, as shares of its width from the middle and of its height, the
/// cracks that spread from there, and from how much harm.
struct Strike {
    float Facing;  ///< +1 the windscreen, -1 the rear window
    Vec2 At;
    int Cracks;
    float Reach;  ///< m, of the longest crack
    float From;
};

constexpr Strike Strikes[] = {
    {1, {0.45f, 0.4f}, 5, 0.45f, 0.3f},
    {1, {-0.4f, 0.6f}, 3, 0.35f, 0.6f},
    {-1, {0.2f, 0.5f}, 4, 0.4f, 0.6f},
    {1, {0.05f, 0.25f}, 3, 0.5f, 0.9f},
};

/// The first glass forward of the driver, and the last behind him: between the roof and the waist there.
std::pair<float, float> WindowHeights(const CarDesign& design, float facing) {
    const Shell& shell = design.Body;
    float low = shell.At(0).Belt, high = shell.At(design.Driver.z).Roof;
    for (size_t i = 0; i + 1 < shell.Stations.size(); ++i) {
        const Station &from = shell.Stations[i], &to = shell.Stations[i + 1];
        if (from.Top != Pane::Glass) continue;
        if (facing > 0 && from.Z > design.Driver.z) return {to.Belt, from.Roof};
        if (facing < 0 && from.Z < design.Driver.z) {
            low = from.Belt;
            high = to.Roof;
        }
    }
    return {low, high};
}

}  // namespace

Mesh Scars(const Mesh& target, float harm, const CarDesign& design, Detail detail) {
    const Shell& shell = design.Body;
    Mesh scars;
    for (const Blow& blow : Blows) {
        if (harm < blow.From || (detail != Detail::Near && !blow.Middle)) continue;
        const float z = Lerp(shell.Tail(), shell.Nose(), blow.Along);
        const float y = Lerp(shell.Sill + 0.1f, shell.At(z).Belt - ShoulderDrop, blow.Up);
        // Seen from its side, the car's nose is to the left on the right side and to the right on the left.
        const Vec2 center(-blow.Side * z, y);
        const Vec2 along = Vec2(-blow.Side * std::cos(Radians(blow.Slant)), std::sin(Radians(blow.Slant)));
        const Vec3 side(blow.Side, 0, 0);
        if (blow.Kind == Scar::Scrape) {
            const Vec2 half = along * (blow.Size.x / 2);
            scars += Landed({Streak(center - half, center + half, blow.Size.y * 1.4f), BareMetal, blow.Side * 90, 2},
                            target, PlainMaterial, side);
        } else {
            scars +=
                Landed({Oval(center, blow.Size / 2.f, 6), DentShade, blow.Side * 90, 1}, target, PaintMaterial, side);
        }
    }
    return scars;
}

Mesh Cracks(const Mesh& glass, float harm, const CarDesign& design) {
    constexpr float Width = 0.02f;  // m of a crack where it starts
    Mesh cracks;
    for (const Strike& strike : Strikes) {
        if (harm < strike.From) continue;
        const auto [low, high] = WindowHeights(design, strike.Facing);
        const float halfWidth = design.Body.At(0).RoofHalfWidth;
        // The rear window is seen from behind, where the car's right is to the left.
        const Vec2 at(strike.Facing * strike.At.x * halfWidth, Lerp(low, high, strike.At.y));
        const float yaw = strike.Facing > 0 ? 0 : 180;
        const Vec3 facing(0, 0, strike.Facing);
        cracks += Landed({Oval(at, Vec2(0.04f), 6), CrackedGlass, yaw, 3}, glass, PlainMaterial, facing);
        for (int i = 0; i < strike.Cracks; ++i) {
            const float angle = 2 * Pi * (i + 0.37f * (i % 3)) / strike.Cracks;
            const float reach = strike.Reach * (0.55f + 0.45f * std::abs(std::sin(angle * 2.3f + strike.At.x)));
            const Vec2 way(std::cos(angle), std::sin(angle));
            cracks += Landed({Streak(at, at + way * reach, Width), CrackedGlass, yaw, 3}, glass, PlainMaterial, facing);
        }
    }
    return cracks;
}

Hang HangOf(const Mesh& bumper, float harm, const CarDesign& design) {
    constexpr float Sag = 0.4f;         // m that the torn end drops at the worst
    constexpr float Clearance = 0.02f;  // m that it stays off the road
    const Bounds extent = bumper.Extent();
    const float drop = std::min(Sag * Clamp01((harm - 0.3f) / 0.6f), extent.Min.y - Clearance);
    // It still hangs from its right mounting.
    const Vec3 mounting(extent.Max.x, design.BumperHeight, extent.Center().z);
    return {mounting, drop > 0 ? Degrees(std::asin(drop / extent.Size().x)) : 0};
}

Mesh PlateOn(const Mesh& bumper, float outward, const CarDesign& design, const Hang& hang) {
    constexpr Vec2 PlateSize(0.42f, 0.09f), StripSize(0.3f, 0.03f);  // m: within the bumper's flat face
    constexpr Color PlateWhite = Color::Hex(0xf4f1e4);
    // Seen from ahead, the hanging bumper has turned about its mounting, and the plate with it.
    const Vec2 pivot(hang.Mounting), turn(std::cos(Radians(hang.Roll)), std::sin(Radians(hang.Roll)));
    const auto turned = [&](Vec2 at) {
        const Vec2 arm = at - pivot;
        return pivot + Vec2(arm.x * turn.x - arm.y * turn.y, arm.x * turn.y + arm.y * turn.x);
    };
    const Vec2 at(0, design.BumperHeight);
    const auto laid = [&](Vec2 size, Color tint, int layer) {
        const Outline shape{turned(at + Vec2(-size.x, -size.y) / 2.f), turned(at + Vec2(-size.x, size.y) / 2.f),
                            turned(at + Vec2(size.x, size.y) / 2.f), turned(at + Vec2(size.x, -size.y) / 2.f)};
        return Landed({shape, tint, outward > 0 ? 0.f : 180.f, layer}, bumper, PlainMaterial, {0, 0, outward});
    };
    return laid(PlateSize, PlateWhite, 3) + laid(StripSize, Navy, 5);
}

Mesh Hanging(const Mesh& bumper, float harm, const CarDesign& design) {
    const Hang hang = HangOf(bumper, harm, design);
    if (hang.Roll <= 0) return bumper;
    // It swings out a little as it falls.
    return bumper.Moved(-hang.Mounting).Turned(0, hang.Roll * 0.15f, hang.Roll).Moved(hang.Mounting);
}

}  // namespace Art::Vehicles
