/*
 * Cuts a flat shape out of a mesh's triangles. Each triangle that faces the throw is clipped
 * against the shape's edges in turn, and what is left is lifted, tinted and gathered in a new mesh
 * under the target's material. Cut corners blend position, normal and joints, so the piece bends
 * with the surface below.
 */
#include "art/kit/Decal.h"

namespace Art {
namespace {

constexpr float LayerThickness = 0.0009f;  ///< m

float Side(Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {.Position = Lerp(a.Position, b.Position, t),
            .Normal = Normalized(Lerp(a.Normal, b.Normal, t)),
            .Skin = Binding::Between(a.Skin, b.Skin, t)};
}

/// What is left of a face on the side of a line where `inside` is positive.
template <class Inside>
std::vector<Vertex> Clipped(const std::vector<Vertex>& face, Inside inside) {
    std::vector<Vertex> kept;
    for (size_t i = 0; i < face.size(); ++i) {
        const Vertex &here = face[i], &next = face[(i + 1) % face.size()];
        const float from = inside(here), to = inside(next);
        if (from >= 0) kept.push_back(here);
        // A corner exactly on the line is kept above and gives no crossing here, so no point is
        // doubled. With from = 3 and to = -1 the cut lies at t = 3 / 4.
        if (from * to < 0) kept.push_back(Between(here, next, from / (from - to)));
    }
    return kept;
}

}  // namespace

Mesh Decal::On(const Mesh& target) const {
    const Quat toSlide = AngleAxis(-Yaw, Up);
    // Lets the shape run either way round. Its first three corners must not lie on one line.
    const float winding = Sign(Side(Shape[0], Shape[1], Shape[2]));
    Mesh decal;
    for (const Mesh::Surface& surface : target.Surfaces) {
        for (auto first = surface.Corners.begin(); first != surface.Corners.end(); first += 3) {
            std::vector<Vertex> face(first, first + 3);
            const Vec3 across = Cross(face[1].Position - face[0].Position, face[2].Position - face[0].Position);
            if ((toSlide * across).z <= 0) continue;
            for (size_t i = 0; i < Shape.size(); ++i) {
                face = Clipped(face, [&](const Vertex& corner) {
                    return winding * Side(Shape[i], Shape[(i + 1) % Shape.size()], Vec2(toSlide * corner.Position));
                });
            }
            for (Vertex& corner : face) {
                // One offset shared by all corners, not each one's normal, keeps neighbouring
                // pieces joined. Layer 2 lifts by 0.0018 m.
                corner.Position += Inverse(toSlide) * Forward * (LayerThickness * Layer);
                corner.Tint = Tint;
            }
            decal.AddFace(face, surface.Material);
        }
    }
    return decal;
}

Outline Oval(Vec2 center, Vec2 radii, int corners) {
    Outline outline;
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * Pi * i / corners;
        outline.push_back(center + radii * Vec2(std::sin(angle), std::cos(angle)));
    }
    return outline;
}

}  // namespace Art
