/*
 * Collects what is drawn and what is solid in separate lists, so that either can exist without the
 * other. Lay, Build and Raise add to both at once. Rectangles become boxes and other outlines go
 * into a collider mesh. An area must be kept clear before IsClear is asked about it.
 */
#include "art/city/works/Works.h"

#include "art/city/pictures/Materials.h"

namespace Art::City {

void Works::Lay(const Mesh& ground) {
    Draw(ground, Level::Ground);
    Terrain += ground;
}

void Works::Build(const Mesh& mesh, Level level) {
    Draw(mesh, level);
    Structures += mesh;
}

void Works::Fill(const Polygon& outline, float bottom, float top) {
    if (!IsRectangle(outline)) {
        // A solid that starts above the ground can be touched from below, so it gets an underside.
        // The colour does not matter, as this mesh is not drawn.
        Structures += bottom > GroundLevel ? Slab(outline, bottom, top, White) : Prism(outline, bottom, top, White);
        return;
    }
    // The second edge becomes the box's forward axis: edges of 10 and 4 make a box 10 wide and 4
    // deep, headed along the shorter one.
    const Edge across = EdgeOf(outline, 0), ahead = EdgeOf(outline, 1);
    Boxes.push_back({At(Centroid(outline), (bottom + top) / 2),
                     {across.Length(), top - bottom, ahead.Length()},
                     Heading(ahead.Direction())});
}

void Works::Raise(const Polygon& outline, float bottom, float top, Color color, Level level) {
    Draw(Prism(outline, bottom, top, color), level);
    Fill(outline, bottom, top);
}

void Works::Darken(const Polygon& outline, float height, float reach) {
    const float above = height + DecalLift;
    Mesh shade = Band(Inset(outline, -reach), above, Ink.WithAlpha(0), outline, above, Ink.WithAlpha(0.42f));
    for (Mesh::Surface& surface : shade.Surfaces) surface.Material = ShadeMaterial;
    Draw(std::move(shade), Level::Decal);
}

void Works::Add(Works other, Vec2 offset, std::string_view prefix) {
    const Vec3 shift = At(offset, 0);
    for (Piece& piece : other.Pieces) Pieces.push_back({piece.Shape.Moved(shift), piece.Part});
    for (const Mesh& mesh : other.SeeThroughs) SeeThroughs.push_back(mesh.Moved(shift));
    Terrain += other.Terrain.Moved(shift);
    Structures += other.Structures.Moved(shift);
    for (BoxSolid& box : other.Boxes) Boxes.push_back({box.Center + shift, box.Size, box.Heading, box.Topples});
    for (BoxSolid& road : other.Roads) Roads.push_back({road.Center + shift, road.Size, road.Heading});
    // Place would add a second box here, since the props' boxes have already come over with the
    // others.
    for (Placement& prop : other.Props) Props.push_back({prop.Kind, prop.Position + shift, prop.Heading, prop.Scale});
    for (Signals& junction : other.Junctions) {
        junction.Name = fmt::format("{}{}", prefix, junction.Name);
        // Lamps and stops are in the junction's own frame, so they follow without being shifted.
        junction.Position += shift;
        Junctions.push_back(std::move(junction));
    }
}

void Works::Place(Prop kind, Vec3 position, float heading, float scale) {
    Props.push_back({kind, position, heading, scale});
    const Vec3 size = TypeOf(kind).Solid * scale;
    if (size == Zero) return;
    const bool isPost = size.x == size.z && size.x < 1;  // not worth turning
    Boxes.push_back({position + Up * (size.y / 2), size, isPost ? 0 : heading, TypeOf(kind).Topples});
}

void Works::Mark(std::string name, Vec3 position, float heading) {
    Sites.push_back({std::move(name), position, heading});
    KeepClear(Circle(OnMap(position), 4, 8));
}

bool Works::IsClear(Vec2 point, float radius) const {
    // Depth is negative outside an area: a point 3 m away is clear for a radius of 2 but not for
    // 4.
    return std::ranges::none_of(cleared, [&](const Polygon& area) { return Depth(area, point) > -radius; });
}

}  // namespace Art::City
