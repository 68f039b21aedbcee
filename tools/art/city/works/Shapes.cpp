/*
 * Makes the city's meshes from outlines and edges. Most solids come down to two pieces: Band joins
 * two outlines with a ring of faces, and Floor fills one outline with triangles. No function keeps
 * state, so a result depends on its arguments alone.
 */
#include "art/city/works/Shapes.h"

#include "platform/core/Random.h"

namespace Art::City {

Mesh Patterned(const Mesh& mesh, const Finish& finish) {
    Mesh patterned;
    for (const Mesh::Surface& surface : mesh.Surfaces) {
        for (size_t i = 0; i < surface.Corners.size(); i += 3) {
            std::array corners{surface.Corners[i], surface.Corners[i + 1], surface.Corners[i + 2]};
            const Vec3 normal = corners[0].Normal;
            // Within about 18 degrees of level a face takes fixed map axes, because the cross
            // product with Up fades to nothing there.
            const bool level = std::abs(normal.y) > 0.95f;
            const Vec3 across = level ? Right : Normalized(Cross(normal, Up));
            const Vec3 down = level ? Back : Cross(normal, across);
            // The pattern follows position, not the triangle, so it runs on unbroken over
            // neighbouring faces in one plane. With a Tile of 2, a point 3 m along gets 1.5.
            for (Vertex& corner : corners)
                corner.Uv = Vec2(Dot(corner.Position, across), Dot(corner.Position, down)) / finish.Tile;
            patterned.AddFace(corners, finish.Material);
        }
    }
    return patterned;
}

Mesh Floor(const Polygon& polygon, float height, const Finish& finish, const std::vector<Polygon>& holes) {
    const Polygon outline = WithHoles(polygon, holes);
    const auto corner = [&](int index) { return Vertex{At(outline[index], height), Up, finish.Tint}; };
    Mesh floor;
    for (const auto& [a, b, c] : Triangulate(outline)) floor.AddTriangle(corner(a), corner(c), corner(b));
    return Patterned(floor, finish);
}

Mesh Panel(const Edge& edge, float bottom, float top, const Paint& paint, Rect picture) {
    return Quad(At(edge.From, bottom), At(edge.From, top), At(edge.To, top), At(edge.To, bottom), paint, picture);
}

Mesh Band(const Polygon& from, float fromHeight, Color fromColor, const Polygon& to, float toHeight, Color toColor) {
    Mesh band;
    // Corner i is joined to corner i, so both outlines must start at matching corners and run the
    // same way round.
    for (size_t i = 0; i < from.size(); ++i) {
        const Edge low = EdgeOf(from, i), high = EdgeOf(to, i);
        band.AddFace(std::array{
            Vertex{At(low.From, fromHeight), Zero, fromColor}, Vertex{At(high.From, toHeight), Zero, toColor},
            Vertex{At(high.To, toHeight), Zero, toColor}, Vertex{At(low.To, fromHeight), Zero, fromColor}});
    }
    return band;
}

Mesh Sweep(const Polygon& outline, const std::vector<Step>& steps) {
    Mesh moulding;
    // The first step gives only a starting place, and its tint and shade go unused. Fewer than two
    // steps give an empty mesh.
    for (size_t i = 1; i < steps.size(); ++i) {
        const Step &from = steps[i - 1], &to = steps[i];
        moulding += Band(Inset(outline, -from.Out), from.Height, Shaded(to.Tint, to.StartShade),
                         Inset(outline, -to.Out), to.Height, to.Tint);
    }
    return moulding;
}

Mesh Prism(const Polygon& outline, float bottom, float top, Color color) {
    return Band(outline, bottom, Shaded(color, FootShade), outline, top, color) + Floor(outline, top, {color});
}

Mesh Slab(const Polygon& outline, float bottom, float top, Color color) {
    return Extrude(outline, bottom, top, color, true);
}

Mesh Cuboid(Vec3 foot, Vec3 size, Color color) {
    return Prism(Rectangle(OnMap(foot), OnMap(size)), foot.y, foot.y + size.y, color);
}

Mesh Pyramid(const Polygon& outline, float bottom, float top, Color color) {
    // Repeating the centroid once for each corner gives Band the equal count it needs and narrows
    // every face to a triangle.
    return Band(outline, bottom, Shaded(color, 0.88f), Polygon(outline.size(), Centroid(outline)), top, color);
}

Mesh Beam(Vec3 from, Vec3 to, float thickness, Color color, int sides) {
    // Thickness is measured between opposite flats, not corners: a square bar of 0.1 gets a radius
    // of 0.0707.
    const Polygon section = Circle({0, 0}, thickness / 2 / std::cos(Pi / sides), sides);
    const Vec3 way = Normalized(to - from);
    // The quarter turn lays the section's upright axis along z, which LookRotation then points
    // down the bar. A nearly vertical bar is almost parallel to Up and needs another reference.
    const Quat turn = LookRotation(way, std::abs(way.y) > 0.99f ? Back : Up) * FromEuler(90, 0, 0);
    return Band(section, 0, color, section, Distance(from, to), color).Placed({from, turn});
}

Polygon Beside(const Edge& edge, float in, float out) {
    return {edge.Point(0, out), edge.Point(edge.Length(), out), edge.Point(edge.Length(), in), edge.Point(0, in)};
}

Edge PartOf(const Edge& edge, float along, float length, float out) {
    return {edge.Point(along - length / 2, out), edge.Point(along + length / 2, out)};
}

float Noise(Vec2 point, int period) {
    const Vec2 cell = glm::floor(point), part = point - cell;
    const auto value = [&](int dx, int dy) {
        // Wrapping joins the last cell to the first: with a period of 4, x = 3.5 blends corners 3
        // and 0. The seed depends only on the corner and the period, so cells that share a corner
        // agree on its value.
        const int x = RoundToInt(Repeat(cell.x + dx, period)), y = RoundToInt(Repeat(cell.y + dy, period));
        return RandomStream(x * 7919 + y * 104729 + period).Value();
    };
    return SmoothStep(SmoothStep(value(0, 0), value(1, 0), part.x), SmoothStep(value(0, 1), value(1, 1), part.x),
                      part.y);
}

}  // namespace Art::City
