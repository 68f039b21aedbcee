/*
 * Builds the strip round a block: its half of the road, the kerb and the sidewalk. Cuts across the
 * strip are gathered in order round the block, with several at a rounded corner, and each
 * neighbouring pair is joined by one piece of road, kerb and sidewalk. Pieces meet because both
 * use the same cut.
 */
#include "art/city/ground/Ground.h"

namespace Art::City {

namespace {

constexpr float CornerReach = 4.2f;  ///< m along each kerb that a corner is rounded over
constexpr int CornerSteps = 4;
constexpr float KerbSlope = 0.08f;  ///< m that the kerb's face leans back, so that wheels and feet ride up it
constexpr Color SidewalkColor = Color::Hex(0xdad3c6);

/// A cut across the road and the sidewalk.
struct Rib {
    Vec2 Middle, Kerb, Land;
    // Whether the stretch from this rib to the next is built; it is false along a side that has no
    // road.
    bool RoadFollows;

    // The sidewalk starts here too, so moving one without the other would open a gap.
    Vec2 KerbTop() const { return MoveTowards(Kerb, Land, KerbSlope); }
};

std::vector<Rib> Ribs(const Block& block) {
    std::vector<Rib> ribs;
    for (size_t i = 0; i < block.Sides.size(); ++i) {
        // Corner i lies between side i - 1 and side i, and Outline, Kerb and Land share that
        // index.
        const Side &before = block.Sides[(i + block.Sides.size() - 1) % block.Sides.size()], &after = block.Sides[i];
        const Vec2 in = before.Kerb.Direction(), out = after.Kerb.Direction(), corner = block.Kerb[i];
        // Bends of less than about 53 degrees keep a single rib, as do corners where a road is
        // missing on either side.
        if (!before.Road || !after.Road || Dot(in, out) > 0.6f) {
            ribs.push_back({block.Outline[i], corner, block.Land[i], after.Road != nullptr});
            continue;
        }
        for (int step = 0; step <= CornerSteps; ++step) {
            const float t = static_cast<float>(step) / CornerSteps;
            // A curve pulled toward the corner: t = 0 lies 4.2 m before it, t = 1 lies 4.2 m past
            // it, and t = 0.5 is 1.05 m back along both kerbs.
            const Vec2 kerb = corner + (out * t * t - in * (1 - t) * (1 - t)) * CornerReach;
            // Only the kerb moves, so round a corner the road and the sidewalk become fans about
            // one point each.
            ribs.push_back({block.Outline[i], kerb, block.Land[i], true});
        }
    }
    return ribs;
}

Mesh Road(const Rib& from, const Rib& to) {
    const Color worn = Finishes::Tarmac.Tint, gutter = Shaded(worn, 0.88f);
    Mesh road;
    road.AddFace(std::array{Vertex{At(from.Middle, RoadLevel), Up, worn}, Vertex{At(from.Kerb, RoadLevel), Up, gutter},
                            Vertex{At(to.Kerb, RoadLevel), Up, gutter}, Vertex{At(to.Middle, RoadLevel), Up, worn}});
    return Patterned(road, Finishes::Tarmac);
}

Mesh Kerb(const Rib& from, const Rib& to) {
    return Quad(At(from.Kerb, RoadLevel), At(from.KerbTop(), GroundLevel), At(to.KerbTop(), GroundLevel),
                At(to.Kerb, RoadLevel), Concrete);
}

/// Its paving runs along the kerb.
Mesh Sidewalk(const Rib& from, const Rib& to) {
    const Vec2 along = Normalized(to.Kerb - from.Kerb);
    const auto corner = [&](Vec2 point, float v) {
        // Measured from this piece's own start, in sidewalk widths, so the paving keeps its
        // proportions whatever the length.
        return Vertex{At(point, GroundLevel), Up, SidewalkColor, {Dot(point - from.Kerb, along) / SidewalkWidth, v}};
    };
    constexpr float KerbSide = 0.995f, LandSide = 0.005f;
    Mesh sidewalk;
    sidewalk.AddFace(std::array{corner(from.KerbTop(), KerbSide), corner(from.Land, LandSide),
                                corner(to.Land, LandSide), corner(to.KerbTop(), KerbSide)},
                     SidewalkMaterial);
    return sidewalk;
}

}  // namespace

void BuildRoadside(Works& works, const Block& block) {
    const std::vector<Rib> ribs = Ribs(block);
    for (size_t i = 0; i < ribs.size(); ++i) {
        // The last rib joins up with the first, which closes the ring.
        const Rib &from = ribs[i], &to = ribs[(i + 1) % ribs.size()];
        if (from.RoadFollows) works.Lay(Road(from, to) + Kerb(from, to) + Sidewalk(from, to));
    }
}

}  // namespace Art::City
