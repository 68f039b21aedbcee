#include "art/vehicles/Body.h"

namespace Art::Vehicles {
namespace {

constexpr float Flat = 1e-4f;                   ///< m: two stations this close stand in one place
constexpr float HoodEdge = 0.12f;               ///< m that a bonnet's edge lies inside the side
constexpr float HoodRise = 0.03f;               ///< m that a bonnet rises to its middle
constexpr float BedRim = 0.07f;                 ///< m: the width of the top of an open bed's side
constexpr float Tumblehome = 0.04f;             ///< m that the waistline lies inside the side
constexpr float SillRound = 0.05f;              ///< m that the underside's edge lies inside the side
constexpr float SillHeight = 0.07f;             ///< m from the underside to the side's foot
constexpr float DoorThickness = 0.06f;          ///< m
constexpr float FootShadow = 0.72f;             ///< the brightness of paint at the sill, against 1 at the waist
constexpr Color Tinted = Color::Hex(0x23303d);  ///< glass, before its material's own tint
constexpr Color Window = Color::Hex(0x4f5f73);  ///< glass as it looks from afar, with the sky in it

/// A cross-section as it is drawn: the station with the height of the underside there.
struct Section {
    float Z, Belt, Roof, Width, RoofWidth, Crown, Bottom;
    Pane Side, Top;
};

enum class Band { Under, Sill, Side, Shoulder, Greenhouse, Header, Top };

bool IsBonnet(const Station& station) {
    return station.Roof <= station.Belt + HoodRise / 2 + Flat;
}

Section Normalized(const Station& station, float crown, float bottom) {
    Section section{station.Z, station.Belt, station.Roof, station.HalfWidth, station.RoofHalfWidth,
                    crown,     bottom,       station.Side, station.Top};
    if (station.Top == Pane::Open) {
        section.Roof = station.Belt;
        section.RoofWidth = station.HalfWidth - BedRim;
        section.Crown = 0;
    } else if (IsBonnet(station)) {
        section.Roof = station.Belt + HoodRise / 2;
        section.RoofWidth = station.HalfWidth - HoodEdge;
        section.Crown = HoodRise / 2;
    }
    return section;
}

/// The top of an arch stays this far below the waist, so that the side keeps a face over the wheel.
constexpr float ArchToWaist = 0.2f;  // m

float ArchBottom(const Shell& shell, float z) {
    float bottom = shell.Sill;
    for (float axle : {shell.FrontAxle(), shell.RearAxle()}) {
        const float along = std::abs(z - axle);
        if (along < shell.ArchRadius)
            bottom =
                std::max(bottom, shell.WheelRadius + std::sqrt(shell.ArchRadius * shell.ArchRadius - along * along));
    }
    return std::min(bottom, std::max(shell.At(z).Belt - ArchToWaist, shell.Sill));
}

/// The key stations, the door edges and, but far off, the wheel arches cut in as steps.
std::vector<Section> Sections(const Shell& shell, Detail detail) {
    struct Placed {
        Section Cut;
        int Order;  ///< of two in one place, the first from the tail
    };
    std::vector<Placed> placed;
    const auto add = [&](float z, std::optional<float> bottom, int order) {
        const Station station = shell.At(z);
        // The roof's bulge shrinks to the bonnet's down a windscreen.
        const float crown = Lerp(HoodRise / 2, shell.Crown, Clamp01((station.Roof - station.Belt) / 0.3f));
        const float highest = std::max(station.Belt - ArchToWaist, shell.Sill);
        const float under =
            detail == Detail::Far ? shell.Sill : std::min(bottom.value_or(ArchBottom(shell, z)), highest);
        placed.push_back({Normalized(station, crown, under), order});
    };
    for (const Station& station : shell.Stations) add(station.Z, std::nullopt, 1);
    if (detail == Detail::Near) {
        add(shell.DoorFront, std::nullopt, 1);
        add(shell.DoorRear, std::nullopt, 1);
    }
    if (detail != Detail::Far) {
        const float r = shell.ArchRadius, hub = std::max(shell.WheelRadius, shell.Sill);
        for (float axle : {shell.FrontAxle(), shell.RearAxle()}) {
            add(axle - r, shell.Sill, 0);
            add(axle - r, hub, 2);
            add(axle + r, hub, 0);
            add(axle + r, shell.Sill, 2);
            add(axle, std::nullopt, 1);
            if (detail == Detail::Near) {
                add(axle - r * 0.7f, std::nullopt, 1);
                add(axle + r * 0.7f, std::nullopt, 1);
            }
        }
    }
    std::ranges::stable_sort(placed, [](const Placed& a, const Placed& b) {
        return a.Cut.Z < b.Cut.Z - Flat || (std::abs(a.Cut.Z - b.Cut.Z) <= Flat && a.Order < b.Order);
    });
    std::vector<Section> sections;
    for (const Placed& each : placed) {
        const bool same = !sections.empty() && std::abs(sections.back().Z - each.Cut.Z) <= Flat &&
                          std::abs(sections.back().Bottom - each.Cut.Bottom) <= Flat;
        if (!same) sections.push_back(each.Cut);
    }
    return sections;
}

/// The right half of a section, from the middle of the underside round to the middle of the roof, with the band that
/// each point begins.
std::vector<std::pair<Vec3, Band>> HalfRing(const Section& cut, const Shell& shell, Detail detail) {
    const float sill = shell.Sill;
    const float w = cut.Width;
    const Vec3 a(0, sill, cut.Z);
    const Vec3 b(w - SillRound, cut.Bottom, cut.Z);
    const Vec3 c(w, cut.Bottom + SillHeight, cut.Z);
    const Vec3 d(w, std::max(cut.Belt - ShoulderDrop, c.y + 0.02f), cut.Z);
    const Vec3 e(w - Tumblehome, cut.Belt, cut.Z);
    const Vec3 f(cut.RoofWidth, cut.Roof, cut.Z);
    const Vec3 g(0, cut.Roof + cut.Crown, cut.Z);
    std::vector<std::pair<Vec3, Band>> ring;
    switch (detail) {
        case Detail::Near:
            ring = {{a, Band::Under}, {b, Band::Sill}, {c, Band::Side}, {d, Band::Shoulder}, {e, Band::Greenhouse}};
            break;
        case Detail::Middle: ring = {{a, Band::Under}, {b, Band::Sill}, {c, Band::Side}, {e, Band::Greenhouse}}; break;
        case Detail::Far: break;
    }
    if (!ring.empty()) {
        // Paint above the windows, as deep as asked where the roof is high and halfway across a bonnet.
        if (shell.WindowHeader > 0) {
            const float share = Clamp((cut.Roof - shell.WindowHeader - cut.Belt) / (cut.Roof - cut.Belt), 0.5f, 1.f);
            ring.push_back({e + (f - e) * share, Band::Header});
        }
        ring.push_back({f, Band::Top});
        ring.push_back({g, Band::Top});
        return ring;
    }
    return {
        {{w - SillRound / 2, cut.Bottom, cut.Z}, Band::Side}, {e, Band::Greenhouse}, {f, Band::Top}, {g, Band::Top}};
}

/// The paint is lighter toward the waist, as the sky lights it and the road does not.
float Brightness(const Shell& shell, const Section& cut, float y) {
    return Lerp(FootShadow, 1.f, Clamp01((y - shell.Sill) / std::max(cut.Belt - shell.Sill, 0.1f)));
}

struct Look {
    std::string Material;
    Color Tint;
};

std::optional<Look> LookOf(const Shell& shell, Band band, Pane side, Pane top, float z, float y) {
    if (band == Band::Under) return Look{PlainMaterial, Ink};
    const Pane pane = band == Band::Top ? top : band == Band::Greenhouse ? side : Pane::Paint;
    if (pane == Pane::Open) return std::nullopt;
    if (pane == Pane::Glass || pane == Pane::Quarter) return Look{GlassMaterial, Tinted};
    const bool flank = band == Band::Sill || band == Band::Side || band == Band::Shoulder;
    for (const Livery& panel : flank ? shell.Panels : std::vector<Livery>{})
        if (z >= panel.FromZ && z <= panel.ToZ && y >= panel.FromY && y <= panel.ToY)
            return Look{PlainMaterial, panel.Tint};
    return Look{PaintMaterial, White};
}

bool InDoor(const Shell& shell, Band band, float z) {
    return z > shell.DoorRear && z < shell.DoorFront &&
           (band == Band::Side || band == Band::Shoulder || band == Band::Greenhouse || band == Band::Header);
}

Vec3 Normal(const std::vector<Vertex>& corners) {
    Vec3 sum;
    for (size_t i = 2; i < corners.size(); ++i)
        sum += Cross(corners[i - 1].Position - corners[0].Position, corners[i].Position - corners[0].Position);
    return sum;
}

Mesh OrientedCap(const std::vector<Vec3>& outline, Vec3 outward, const Paint& paint) {
    const Mesh cap = Art::Polygon(outline, paint);
    Vec3 sum;
    for (const Mesh::Surface& surface : cap.Surfaces)
        for (size_t i = 0; i < surface.Corners.size(); i += 3)
            sum += Cross(surface.Corners[i + 1].Position - surface.Corners[i].Position,
                         surface.Corners[i + 2].Position - surface.Corners[i].Position);
    return Dot(sum, outward) < 0 ? cap.InsideOut() : cap;
}

/// A door seen from inside, and the edges that show when it stands open.
Mesh DoorLining(const Mesh& outer, const Shell& shell) {
    const Mesh inner = outer.Changed([](Vertex& corner) {
        corner.Position.x -= DoorThickness;
        corner.Normal = Zero;
        if (corner.Tint != Tinted) corner.Tint = Slate;
    });
    Mesh lining;
    for (const Mesh::Surface& surface : inner.Surfaces)
        for (size_t i = 0; i < surface.Corners.size(); i += 3)
            lining.AddTriangle(surface.Corners[i], surface.Corners[i + 2], surface.Corners[i + 1],
                               surface.Material == PaintMaterial ? PlainMaterial : surface.Material);
    const Station front = shell.At(shell.DoorFront), rear = shell.At(shell.DoorRear);
    const float foot = shell.Sill + SillHeight;
    const auto edge = [&](const Station& at, float outwardZ) {
        const float x = at.HalfWidth, top = at.Belt;
        std::vector<Vertex> corners{{.Position = {x, foot, at.Z}, .Tint = Slate},
                                    {.Position = {x, top, at.Z}, .Tint = Slate},
                                    {.Position = {x - DoorThickness, top, at.Z}, .Tint = Slate},
                                    {.Position = {x - DoorThickness, foot, at.Z}, .Tint = Slate}};
        AddFacing(lining, corners, {0, 0, outwardZ}, PlainMaterial);
    };
    edge(front, 1);
    edge(rear, -1);
    const float x = front.HalfWidth;
    AddFacing(lining,
              {{.Position = {x, foot, rear.Z}, .Tint = Slate},
               {.Position = {x, foot, front.Z}, .Tint = Slate},
               {.Position = {x - DoorThickness, foot, front.Z}, .Tint = Slate},
               {.Position = {x - DoorThickness, foot, rear.Z}, .Tint = Slate}},
              Down, PlainMaterial);
    return outer + lining;
}

/// The pillars beside the windscreen, over the edges of the quarter glass: as wide as a real one where the roof
/// meets them, and the whole of the glass's sliver at the bonnet.
Mesh Pillars(const Shell& shell) {
    constexpr float Width = 0.08f;   // m across, under the roof
    constexpr float Proud = 0.004f;  // m off the glass
    Mesh pillars;
    for (size_t i = 0; i + 1 < shell.Stations.size(); ++i) {
        if (shell.Stations[i].Side != Pane::Quarter) continue;
        const auto edges = [&](float z) {
            const Section cut = Normalized(shell.At(z), 0, shell.Sill);
            return std::pair{Vec3(cut.Width - Tumblehome, cut.Belt, z), Vec3(cut.RoofWidth, cut.Roof, z)};
        };
        const auto [waistTop, roofTop] = edges(shell.Stations[i].Z);
        const auto [waistFoot, roofFoot] = edges(shell.Stations[i + 1].Z);
        const Vec3 inner = roofTop + (waistTop - roofTop) * std::min(Width / Length(waistTop - roofTop), 1.f);
        const Vec3 outward = glm::normalize(Cross(roofFoot - roofTop, inner - roofTop));
        const Vec3 lift = outward * Sign(outward.x) * Proud;
        std::vector<Vertex> corners{{.Position = roofTop + lift},
                                    {.Position = roofFoot + lift},
                                    {.Position = waistFoot + lift},
                                    {.Position = inner + lift}};
        for (Vertex& corner : corners) corner.Tint = White;
        AddFacing(pillars, corners, {1, 0, 0}, PaintMaterial);
    }
    return pillars;
}

/// Smooth noise in 0..1 with features about 1 apart.
float Noise(Vec3 point) {
    const auto hash = [](int x, int y, int z) {
        std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
                          static_cast<std::uint32_t>(z) * 83492791u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return static_cast<float>(h & 0xffff) / 0xffff;
    };
    const Vec3 base = glm::floor(point), t = glm::smoothstep(Zero, One, point - base);
    const int x = static_cast<int>(base.x), y = static_cast<int>(base.y), z = static_cast<int>(base.z);
    const auto plane = [&](int at, float along) {
        return Lerp(Lerp(hash(x, y, at), hash(x + 1, y, at), t.x),
                    Lerp(hash(x, y + 1, at), hash(x + 1, y + 1, at), t.x), along);
    };
    return Lerp(plane(z, t.y), plane(z + 1, t.y), t.z);
}

/// 0 between the axles, rising to 1 at either end.
float Endness(const Shell& shell, float z) {
    const float half = shell.Wheelbase / 2;
    const float reach = z > 0 ? shell.Nose() - half : -shell.Tail() - half;
    return Clamp01((std::abs(z) - half * 0.4f) / (reach + half * 0.6f));
}

}  // namespace

Station Shell::At(float z) const {
    if (z <= Stations.front().Z) return Stations.front();
    for (size_t i = 1; i < Stations.size(); ++i) {
        const Station &from = Stations[i - 1], &to = Stations[i];
        if (z > to.Z) continue;
        const float t = (z - from.Z) / std::max(to.Z - from.Z, Flat);
        const auto mix = [&](float Station::*field) { return Lerp(from.*field, to.*field, t); };
        const bool hasRoof = !IsBonnet(from) || !IsBonnet(to);
        Station between{z,
                        mix(&Station::Belt),
                        mix(&Station::Roof),
                        mix(&Station::HalfWidth),
                        mix(&Station::RoofHalfWidth),
                        t >= 1 ? to.Side : from.Side,
                        t >= 1 ? to.Top : from.Top};
        // Keep a bonnet's station a bonnet, and mix the roof's edge toward where the bonnet has it.
        if (hasRoof) {
            const auto edgeOf = [](const Station& s) { return IsBonnet(s) ? s.HalfWidth - HoodEdge : s.RoofHalfWidth; };
            const auto topOf = [](const Station& s) { return IsBonnet(s) ? s.Belt + HoodRise / 2 : s.Roof; };
            between.RoofHalfWidth = Lerp(edgeOf(from), edgeOf(to), t);
            between.Roof = Lerp(topOf(from), topOf(to), t);
        }
        return between;
    }
    return Stations.back();
}

void AddFacing(Mesh& mesh, std::vector<Vertex> corners, Vec3 outward, const std::string& material) {
    if (Dot(Normal(corners), outward) < 0) std::ranges::reverse(corners);
    mesh.AddFace(corners, material);
}

Vec3 Hinge(const Shell& shell, float side) {
    const Station front = shell.At(shell.DoorFront);
    return {side * front.HalfWidth, (shell.Sill + front.Belt) / 2, shell.DoorFront};
}

BodyMeshes BuildBody(const Shell& shell, Detail detail) {
    const std::vector<Section> sections = Sections(shell, detail);
    Mesh paint, glass, door;
    for (size_t i = 1; i < sections.size(); ++i) {
        const Section &from = sections[i - 1], &to = sections[i];
        const auto ringFrom = HalfRing(from, shell, detail), ringTo = HalfRing(to, shell, detail);
        const float middle = (from.Bottom + from.Roof + to.Bottom + to.Roof) / 4;
        const bool step = to.Z - from.Z <= Flat;
        for (size_t k = 1; k < ringFrom.size(); ++k) {
            const Band band = ringFrom[k - 1].second;
            const Vec3 p[] = {ringFrom[k - 1].first, ringFrom[k].first, ringTo[k].first, ringTo[k - 1].first};
            const Vec3 center = (p[0] + p[1] + p[2] + p[3]) / 4.f;
            const auto look = LookOf(shell, band, from.Side, from.Top, center.z, center.y);
            if (!look) continue;
            std::vector<Vertex> corners;
            for (int j = 0; j < 4; ++j) {
                const Section& cut = j < 2 ? from : to;
                const float light = look->Tint == Tinted || band == Band::Under ? 1 : Brightness(shell, cut, p[j].y);
                corners.push_back({.Position = p[j], .Tint = Shaded(look->Tint, light)});
            }
            const Vec3 outward = step                  ? Vec3(0, 0, to.Bottom > from.Bottom ? 1.f : -1.f)
                                 : band == Band::Under ? Down
                                                       : Vec3(center.x, center.y - middle, 0);
            Mesh& into = detail == Detail::Near && InDoor(shell, band, center.z)     ? door
                         : look->Material == GlassMaterial && detail == Detail::Near ? glass
                                                                                     : paint;
            const bool seeThrough = look->Material != GlassMaterial || detail == Detail::Near;
            if (!seeThrough)
                for (Vertex& corner : corners) corner.Tint = Window;
            AddFacing(into, corners, outward, seeThrough ? look->Material : WindowMaterial);
        }
    }
    // The ends, painted but for the underside. Each is drawn whole, across both sides, so it is not mirrored: a
    // mirrored copy would lie in the same plane and fight it for the pixels.
    Mesh ends;
    for (const Section* end : {&sections.front(), &sections.back()}) {
        std::vector<Vec3> outline;
        for (const auto& [point, band] : HalfRing(*end, shell, detail)) outline.push_back(point);
        const size_t half = outline.size();
        for (size_t k = half; k-- > 0;) {
            const Vec3 point = outline[k];
            if (point.x > Flat) outline.push_back({-point.x, point.y, point.z});
        }
        if (outline.front().x <= Flat && outline[half - 1].x <= Flat) outline.erase(outline.begin() + half - 1);
        const Mesh cap = OrientedCap(outline, end == &sections.front() ? Back : Forward, {White, PaintMaterial});
        ends += cap.Changed(
            [&](Vertex& corner) { corner.Tint = Shaded(White, Brightness(shell, *end, corner.Position.y)); });
    }
    if (detail != Detail::Far) paint += Pillars(shell);
    BodyMeshes meshes{.Paint = Mirror(paint) + ends, .Glass = Mirror(glass)};
    if (!door.IsEmpty()) {
        // A shut line round the door, through which the dark of the cabin shows.
        constexpr float Gap = 0.008f;  // m at each edge
        const float middle = (shell.DoorFront + shell.DoorRear) / 2, half = (shell.DoorFront - shell.DoorRear) / 2;
        meshes.RightDoor = DoorLining(door, shell).Changed([&](Vertex& corner) {
            corner.Position.z = middle + (corner.Position.z - middle) * (half - Gap) / half;
        });
        meshes.LeftDoor = meshes.RightDoor.Mirrored();
    }
    return meshes;
}

Mesh Damaged(const Mesh& mesh, float harm, const Shell& shell) {
    constexpr float DeepestDent = 0.1f;    // m, here and there toward the ends
    constexpr float NoseCrush = 0.3f;      // m that the nose is pushed back at its struck corner
    constexpr float BonnetBuckle = 0.08f;  // m that the crushed bonnet rises in its middle
    constexpr float TailCrush = 0.14f;     // m that the tail is pushed in at its struck corner
    const float middle = (shell.Sill + shell.At(0).Roof) / 2;
    const float halfWidth = shell.At(0).HalfWidth;
    const Mesh changed = mesh.Changed([&](Vertex& corner) {
        Vec3& at = corner.Position;
        const Vec3 was = at;
        const float ends = Endness(shell, at.z);
        const float dent = DeepestDent * harm * ends * Noise(at * 2.5f + Vec3(harm * 7));
        const Vec3 inward = -glm::normalize(Vec3(at.x, (at.y - middle) * 0.6f, at.z * 0.5f) + Vec3(0, 0, 1e-3f));
        at += inward * dent;
        // The crash that did it came at the front left: the nose folds back there, the bonnet buckles, and the tail,
        // thrown round, is pushed in at its right.
        const float front = Clamp01((was.z - shell.FrontAxle()) / (shell.Nose() - shell.FrontAxle()));
        const float left = Clamp01(0.5f - was.x / (2 * halfWidth));
        at.z -= NoseCrush * harm * front * front * (0.35f + 0.65f * left);
        const float bonnet = Clamp01((was.y - shell.At(was.z).Belt + 0.05f) / 0.05f) * std::sin(Pi * front);
        at.y += BonnetBuckle * harm * bonnet * (1 - std::abs(was.x) / halfWidth);
        const float back = Clamp01((shell.RearAxle() - was.z) / (shell.RearAxle() - shell.Tail()));
        at.z += TailCrush * harm * back * back * (1 - left);
        corner.Normal = Zero;

        float light = 1 - 0.3f * harm * (0.5f + ends);
        Color tint = Shaded(corner.Tint, light);
        // Smoke from the engine blackens the front from the middle grade on, and the fire everything at the last.
        const float smoke = Clamp01((harm - 0.45f) * 2.5f) * front * (0.6f + 0.4f * Noise(was * 3.1f));
        tint = Lerp(tint, Charcoal, smoke * 0.75f);
        if (harm > 0.7f) {
            const float soot = Clamp01((Noise(was * 1.7f + Vec3(3.1f)) * 1.8f - 0.5f) * (harm - 0.6f) * 2.5f);
            tint = Lerp(tint, Charcoal, soot * 0.85f);
        }
        corner.Tint = tint;
    });
    // Dented faces take the normals of their new slopes.
    Mesh dented;
    for (const Mesh::Surface& surface : changed.Surfaces)
        for (size_t i = 0; i < surface.Corners.size(); i += 3)
            dented.AddTriangle(surface.Corners[i], surface.Corners[i + 1], surface.Corners[i + 2], surface.Material);
    return dented;
}

Mesh Burnt(const Mesh& mesh, const Shell& shell) {
    constexpr float Sag = 0.22f;    // m that the roof sinks in its middle
    constexpr float Settle = 0.1f;  // m above the ground that the shell rests, without its tyres
    const float drop = shell.Sill - Settle;
    const Station middle = shell.At(0);
    const float reach = std::max(shell.Nose(), -shell.Tail());
    Mesh burnt;
    for (const Mesh::Surface& surface : mesh.Surfaces) {
        const bool glass = surface.Material == GlassMaterial || surface.Material == WindowMaterial;
        for (size_t i = 0; i < surface.Corners.size(); i += 3) {
            std::array<Vertex, 3> corners{surface.Corners[i], surface.Corners[i + 1], surface.Corners[i + 2]};
            for (Vertex& corner : corners) {
                Vec3& at = corner.Position;
                const float roofness = Clamp01((at.y - middle.Belt) / std::max(middle.Roof - middle.Belt, 0.1f));
                // Soot all over, with rust where the paint has burnt off.
                const Color soot = Lerp(Shaded(Ink, 1.2f), Shaded(Charcoal, 0.95f), Noise(at * 2.2f));
                const float rust = Clamp01((Noise(at * 3.3f + Vec3(5)) - 0.55f) * 3);
                corner.Tint = glass ? Shaded(Ink, 0.8f) : Lerp(soot, Shaded(Brick, 0.6f), rust * 0.8f);
                at.y -= drop + Sag * roofness * (1 - (at.z / reach) * (at.z / reach));
                corner.Normal = Zero;
            }
            burnt.AddTriangle(corners[0], corners[1], corners[2], PlainMaterial);
        }
    }
    return burnt;
}

}  // namespace Art::Vehicles
