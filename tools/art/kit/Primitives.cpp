/*
 * Builds flat-faced meshes from a few numbers or points. Extrude and Lathe both end in Loft, which
 * skins a stack of rings; Box goes through Extrude, and Rod and Ellipsoid go through Lathe. Flat
 * outlines and the caps of a loft pass through Triangulate, which can cut concave shapes. Where
 * the caller may list corners either way round, the direction of AreaVector decides whether they
 * are reversed.
 */
#include "art/kit/Primitives.h"

namespace Art {
namespace {

/// Twice the area, along the normal.
Vec3 AreaVector(const std::vector<Vertex>& corners) {
    Vec3 sum;
    // Adds up a fan of triangles from the first corner. Those that a concave outline turns the
    // wrong way subtract themselves, so the sum keeps the direction of the whole outline.
    for (size_t i = 2; i < corners.size(); ++i)
        sum += Cross(corners[i - 1].Position - corners[0].Position, corners[i].Position - corners[0].Position);
    return sum;
}

/// Whether the corner can be cut off without leaving the face or covering another corner.
bool IsEar(const std::vector<Vertex>& corners, size_t index, Vec3 normal) {
    const size_t count = corners.size();
    const Vec3 a = corners[(index + count - 1) % count].Position;
    const Vec3 b = corners[index].Position;
    const Vec3 c = corners[(index + 1) % count].Position;
    const auto side = [&](Vec3 from, Vec3 to, Vec3 point) { return Dot(Cross(to - from, point - from), normal); };
    // The strict first test turns down hollow and straight corners. The others count a point on an
    // edge as covered, while points in the same place as a, b or c are passed over, so doubled
    // points do not block each other.
    return side(a, b, c) > 0 && std::ranges::none_of(corners, [&](const Vertex& other) {
               const Vec3 p = other.Position;
               return p != a && p != b && p != c && side(a, b, p) >= 0 && side(b, c, p) >= 0 && side(c, a, p) >= 0;
           });
}

Mesh Triangulate(std::vector<Vertex> corners, const std::string& material) {
    Mesh mesh;
    // Taken once from the whole outline, so that later corners are judged against the same front.
    const Vec3 normal = AreaVector(corners);
    while (corners.size() > 3) {
        const size_t count = corners.size();
        size_t ear = 0;
        while (ear < count && !IsEar(corners, ear, normal)) ++ear;
        // Each pass cuts off one corner, so five corners give two triangles here and leave three
        // for AddFace. When no ear is found, as with corners all in one line, the rest goes to
        // AddFace uncut.
        if (ear == count) break;
        mesh.AddTriangle(corners[(ear + count - 1) % count], corners[ear], corners[(ear + 1) % count], material);
        corners.erase(corners.begin() + ear);
    }
    mesh.AddFace(corners, material);
    return mesh;
}

std::vector<Vertex> Painted(const std::vector<Vec3>& points, const Paint& paint) {
    std::vector<Vertex> corners;
    for (Vec3 point : points) corners.push_back({.Position = point, .Tint = paint.Tint});
    return corners;
}

/// A face of a convex solid around the origin, whichever way its corners were listed.
void AddOutwardFace(Mesh& mesh, const std::vector<Vec3>& points, const Paint& paint) {
    std::vector<Vertex> corners = Painted(points, paint);
    // On a convex solid around the origin, the outward normal has a positive dot product with any
    // point of its face, so the first point is enough to tell.
    if (Dot(AreaVector(corners), points[0]) < 0) std::ranges::reverse(corners);
    mesh.AddFace(corners, paint.Material);
}

}  // namespace

Mesh Polygon(const std::vector<Vec3>& corners, const Paint& paint) {
    return Triangulate(Painted(corners, paint), paint.Material);
}

Mesh Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Paint& paint, Rect picture) {
    std::vector<Vertex> corners = Painted({a, b, c, d}, paint);
    // The v of a picture grows downward: corner a at the bottom left takes v = 1, and b above it v
    // = 0.
    constexpr Vec2 Shares[] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    for (int i = 0; i < 4; ++i) corners[i].Uv = picture.Position + picture.Size * Shares[i];
    Mesh mesh;
    mesh.AddFace(corners, paint.Material);
    return mesh;
}

Mesh Box(Vec3 center, Vec3 size, const Paint& paint) {
    const Vec3 low = center - size / 2.f, high = center + size / 2.f;
    return Extrude({{low.x, low.z}, {low.x, high.z}, {high.x, high.z}, {high.x, low.z}}, low.y, high.y, paint, true);
}

Mesh BevelledBox(Vec3 center, Vec3 size, float bevel, const Paint& paint) {
    // The clamp stops a bevel wider than half the box from turning the faces inside out.
    const Vec3 inner = glm::max(size / 2.f - bevel, Zero);
    // The point of the face across `axis` that is nearest to the box's corner with these signs.
    const auto point = [&](Vec3 signs, int axis) {
        // With size 2 and bevel 0.25, the signs (1, 1, 1) give (1, 0.75, 0.75) across x and (0.75,
        // 1, 0.75) across y.
        Vec3 reach = inner;
        reach[axis] = size[axis] / 2;
        return reach * signs;
    };
    Mesh mesh;
    for (int axis = 0; axis < 3; ++axis) {
        const int next = (axis + 1) % 3;
        const auto at = [&](float along, float second, float third, int face) {
            // Fills all three signs with `third` and then overwrites two, so `third` stays on the
            // remaining axis.
            Vec3 signs(third);
            signs[axis] = along;
            signs[next] = second;
            return point(signs, face);
        };
        for (float a : {-1.f, 1.f}) {
            AddOutwardFace(mesh, {at(a, -1, -1, axis), at(a, -1, 1, axis), at(a, 1, 1, axis), at(a, 1, -1, axis)},
                           paint);
            // The strip that replaces the edge between `axis` and `next`. The pairs xy, yz and zx,
            // with four sign combinations each, reach all 12 edges once.
            for (float b : {-1.f, 1.f}) {
                AddOutwardFace(mesh, {at(a, b, -1, axis), at(a, b, 1, axis), at(a, b, 1, next), at(a, b, -1, next)},
                               paint);
            }
        }
    }
    // Bits 0, 1 and 2 of `corner` choose the side in x, y and z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        AddOutwardFace(mesh, {point(signs, 0), point(signs, 1), point(signs, 2)}, paint);
    }
    // Moved only now, because AddOutwardFace needs the box around the origin.
    return mesh.Moved(center);
}

Mesh Extrude(Outline plan, float bottom, float top, const Paint& paint, bool floor) {
    const auto ring = [&](float height) {
        std::vector<Vec3> points;
        for (Vec2 point : plan) points.emplace_back(point.x, height, point.y);
        return points;
    };
    // Loft needs a ring whose area points up, toward the last ring; wound the other way, the walls
    // would face inward.
    if (AreaVector(Painted(ring(0), paint)).y < 0) std::ranges::reverse(plan);
    return Loft({ring(bottom), ring(top)}, paint, {.CapStart = floor, .CapEnd = true});
}

Mesh Loft(const std::vector<std::vector<Vec3>>& rings, const Paint& paint, LoftShape shape) {
    std::vector<std::vector<Vertex>> painted;
    for (const auto& ring : rings) painted.push_back(Painted(ring, paint));
    return Loft(painted, paint.Material, shape);
}

Mesh Loft(const std::vector<std::vector<Vertex>>& rings, const std::string& material, LoftShape shape) {
    Mesh mesh;
    for (size_t level = 1; level < rings.size(); ++level) {
        const auto &below = rings[level - 1], &above = rings[level];
        // An open ring skips the face from its last point back to its first. `above` is read by
        // the indices of `below`, hence the need for equal counts.
        for (size_t i = 0; i < below.size() - (shape.Closed ? 0 : 1); ++i) {
            const size_t next = (i + 1) % below.size();
            mesh.AddFace(std::array{below[i], below[next], above[next], above[i]}, material);
        }
    }
    // Reversed, because this cap looks away from the stack while the ring is wound to face along
    // it.
    if (shape.CapStart) mesh += Triangulate({rings.front().rbegin(), rings.front().rend()}, material);
    if (shape.CapEnd) mesh += Triangulate(rings.back(), material);
    return mesh;
}

Mesh Lathe(const Outline& profile, int sides, const Paint& paint) {
    std::vector<std::vector<Vec3>> rings;
    for (Vec2 point : profile) {
        auto& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            // The half step turns the middle of a side, not a corner, toward +z. Four sides have
            // their corners at 45, 135, 225 and 315 degrees.
            const float angle = 2 * Pi * (side + 0.5f) / sides;
            ring.emplace_back(point.x * std::sin(angle), point.y, point.x * std::cos(angle));
        }
    }
    return Loft(rings, paint);
}

Mesh Rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, const Paint& paint) {
    const float length = Distance(from, to);
    // The points at radius 0 close both ends with discs. The bar is built upright from the origin,
    // then turned and moved.
    return Lathe({{0, 0}, {fromRadius, 0}, {toRadius, length}, {0, length}}, sides, paint)
        .Placed({from, FromToRotation(Up, to - from)});
}

Mesh Ellipsoid(Vec3 center, Vec3 radii, int sides, int bands, const Paint& paint) {
    Outline profile{{0, -1}};
    // Walks up a half circle between the poles. With 4 bands the points are about (0.71, -0.71),
    // (1, 0) and (0.71, 0.71). The poles are written out so that their radius is exactly 0.
    for (int band = 1; band < bands; ++band)
        profile.emplace_back(std::sin(Pi * band / bands), -std::cos(Pi * band / bands));
    profile.emplace_back(0, 1);
    return Lathe(profile, sides, paint).Transformed(ToMatrix({center, NoRotation}, radii));
}

}  // namespace Art
