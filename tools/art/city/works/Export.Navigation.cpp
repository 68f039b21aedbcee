#include "art/city/works/Export.h"

namespace Art::City {

namespace {

/// Finds the level ground that is shut in under a mesh, such as a hill or a wedge-shaped house. Looking up from
/// there, one sees the back of a face.
class Enclosures {
public:
    Enclosures(std::span<const Vec3> triangles, Vec2 middle, float reach)
        : corner(middle - reach), points(static_cast<int>(2 * reach / Spacing)) {
        for (size_t i = 0; i < triangles.size(); i += 3) Cover(triangles[i], triangles[i + 1], triangles[i + 2]);
    }

    /// One for each run of squares whose four corners are all shut in.
    std::vector<NavigationVolume> Volumes() const {
        std::vector<NavigationVolume> volumes;
        for (int z = 0; z + 1 < points; ++z) {
            for (int x = 0, first = 0; x < points; ++x) {
                if (ceilings[z * points + x].IsBack && ceilings[(z + 1) * points + x].IsBack) continue;
                const Rect run = Rect::Between(PointAt(first, z), PointAt(x - 1, z + 1));
                if (run.Size.x > 0) volumes.push_back({At(run.Center(), GroundLevel), At(run.Size, Headroom)});
                first = x + 1;
            }
        }
        return volumes;
    }

private:
    static constexpr float Spacing = 1, Headroom = 1;  // m
    Vec2 corner;
    int points;

    struct Ceiling {
        float Height = Infinity;
        bool IsBack = false;
    };
    std::vector<Ceiling> ceilings = std::vector<Ceiling>(points * points);

    Vec2 PointAt(int x, int z) const { return Vec2(x, z) * Spacing + corner; }

    void Cover(Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 normal = Cross(b - a, c - a), high = glm::max(a, glm::max(b, c));
        if (high.y < Headroom || std::abs(normal.y) < 1e-3f) return;
        const Polygon plan{OnMap(a), OnMap(b), OnMap(c)};
        const auto index = [&](Vec3 point) {
            return glm::clamp(glm::ivec2((OnMap(point) - corner) / Spacing), 0, points - 1);
        };
        const glm::ivec2 from = index(glm::min(a, glm::min(b, c))), to = index(high);
        for (int z = from.y; z <= to.y; ++z) {
            for (int x = from.x; x <= to.x; ++x) {
                const float height = a.y - Dot(OnMap(normal), PointAt(x, z) - OnMap(a)) / normal.y;
                Ceiling& ceiling = ceilings[z * points + x];
                if (height >= Headroom && height < ceiling.Height && Contains(plan, PointAt(x, z)))
                    ceiling = {height, normal.y > 0};
            }
        }
    }
};

}  // namespace

NavigationSource NavigationOf(const Works& works) {
    NavigationSource source;
    for (const Mesh* mesh : {&works.Terrain, &works.Structures}) {
        for (const auto& [material, corners] : mesh->Surfaces) {
            for (size_t i = 0; i < corners.size(); i += 3) {
                const Vec3 a = corners[i].Position, b = corners[i + 1].Position, c = corners[i + 2].Position;
                // Nobody walks on the open seabed, and it would be half of the file.
                if (std::max({a.y, b.y, c.y}) > SeabedLevel) source.Triangles.insert(source.Triangles.end(), {a, b, c});
            }
        }
    }
    source.Blocked = Enclosures(source.Triangles, works.Middle, works.Reach).Volumes();

    constexpr float Lowered = 0.4f;  // m, so that the floor in a box goes and its top stays
    for (const BoxSolid& box : works.Boxes) {
        source.AddBox({box.Center, FromEuler(0, box.Heading, 0)}, box.Size);
        source.Blocked.push_back({box.Center + Down * Lowered, box.Size, box.Heading});
    }

    // Where cars go; the sea below holds over any road that it covers.
    for (const BoxSolid& road : works.Roads) source.Areas.push_back({"Road", {road.Center, road.Size, road.Heading}});
    constexpr float Depth = WaterLevel - SeabedLevel + 1;
    const float span = 2 * (works.Reach + 10);
    source.Areas.push_back({"Water", {At(works.Middle, WaterLevel - Depth / 2), {span, Depth, span}}});
    return source;
}

}  // namespace Art::City
