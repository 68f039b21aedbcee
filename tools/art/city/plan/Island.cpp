#include "art/city/plan/Island.h"

#include "platform/core/Error.h"

namespace Art::City {

namespace {

constexpr float CoastStep = 13;  ///< m between the points of a curved coast

/// A spline through the points of the natural shores; quays stay straight.
std::vector<CoastPoint> Curved(const std::vector<CoastPoint>& coast) {
    const auto point = [&](size_t index) { return coast[index % coast.size()]; };
    std::vector<CoastPoint> curved;
    for (size_t i = coast.size(); i < 2 * coast.size(); ++i) {
        const auto [from, kind] = point(i);
        const Vec2 to = point(i + 1).Position;
        const float length = Distance(from, to);
        const Vec2 leaving = Normalized(to - point(i - 1).Position) * length;
        const Vec2 arriving = Normalized(point(i + 2).Position - from) * length;
        const int steps = kind == Shore::Quay ? 1 : CeilToInt(length / CoastStep);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            const Vec2 bulge = (leaving * (1 - t) - arriving * t) * t * (1 - t);
            curved.push_back({Lerp(from, to, SmoothStep(0, 1, t)) + bulge, kind});
        }
    }
    return curved;
}

/// One direction of a street, a border or a piece of the coast. The block it belongs to lies on its left.
struct Bound {
    Edge Line;
    const Street* Road = nullptr;
    bool Taken = false;
};

/// The bound that follows another round their block: the sharpest turn to the left.
Bound& Following(const Bound& bound, std::vector<Bound>& bounds) {
    Bound* best = nullptr;
    float sharpest = -Infinity;
    for (Bound& next : bounds) {
        if (next.Line.From != bound.Line.To || next.Line.To == bound.Line.From) continue;
        const Vec2 in = bound.Line.Direction(), out = next.Line.Direction();
        const float turn = std::atan2(Turn(in, out), Dot(in, out));
        if (turn > sharpest) best = &next, sharpest = turn;
    }
    if (!best) throw Error("The layout has a dead end at {}", bound.Line.To);
    return *best;
}

/// A border leaves the ring road halfway between its two directions, so that the kerbs on both sides of it meet.
Vec2 BeyondSidewalk(const StreetPlan& plan, Vec2 node) {
    constexpr float Reach = 15;
    // The ring road is laid out first and runs anticlockwise, so it is a node's first two streets.
    const std::vector<int>& streets = std::ranges::find(plan.Nodes, node, &Node::Position)->Streets;
    Vec2 along(0);
    for (const int street : {streets[0], streets[1]}) along += plan.CenterLine(plan.Streets[street]).Direction();
    return node + RightOf(Normalized(along)) * Reach;
}

/// Straight to a quay, and winding to a natural shore.
std::vector<Vec2> BorderLine(const Edge& border, const std::vector<CoastPoint>& coast) {
    constexpr int Steps = 12;
    const size_t end = std::ranges::find(coast, border.To, &CoastPoint::Position) - coast.begin();
    const bool isBuilt =
        coast.at(end).Kind == Shore::Quay || coast[(end + coast.size() - 1) % coast.size()].Kind == Shore::Quay;
    std::vector<Vec2> line{border.From};
    for (int step = 1; step < Steps && !isBuilt; ++step) {
        const float t = static_cast<float>(step) / Steps;
        line.push_back(border.Point(t * border.Length(), std::sin(3 * Pi * t) * border.Length() * 0.08f));
    }
    line.push_back(border.To);
    return line;
}

Zone UseOf(const Polygon& outline, const Layout& layout) {
    for (const ZoneMark& mark : layout.Zones) {
        if (std::ranges::any_of(mark.Points, [&](Vec2 point) { return Contains(outline, point); })) return mark.Use;
    }
    throw Error("The block round {} has no zone", Centroid(outline));
}

Block TraceBlock(Bound& first, std::vector<Bound>& bounds, const Layout& layout) {
    Block block;
    std::vector<float> toKerb, toLand;
    for (Bound* bound = &first; !bound->Taken; bound = &Following(*bound, bounds)) {
        bound->Taken = true;
        block.Outline.push_back(bound->Line.From);
        block.Sides.push_back({bound->Road});
        toKerb.push_back(bound->Road ? bound->Road->Section.HalfWidth() : 0);
        toLand.push_back(bound->Road ? toKerb.back() + SidewalkWidth : 0);
    }
    block.Use = UseOf(block.Outline, layout);
    block.Kerb = Inset(block.Outline, toKerb);
    block.Land = Inset(block.Outline, toLand);
    for (size_t i = 0; i < block.Sides.size(); ++i) block.Sides[i].Kerb = EdgeOf(block.Kerb, i);
    return block;
}

}  // namespace

Island::Island(const Layout& layout) : Plan(layout.Routes), Coast(Curved(layout.Coast)) {
    std::vector<Bound> bounds;
    const auto addBothWays = [&](const Edge& line, const Street* road) {
        bounds.push_back({line, road});
        bounds.push_back({{line.To, line.From}, road});
    };
    for (const Street& street : Plan.Streets) addBothWays(Plan.CenterLine(street), &street);
    for (const Edge& border : layout.Borders) {
        const Vec2 elbow = BeyondSidewalk(Plan, border.From);
        addBothWays({border.From, elbow}, nullptr);
        const Polygon line = BorderLine({elbow, border.To}, Coast);
        for (size_t i = 0; i + 1 < line.size(); ++i) addBothWays(EdgeOf(line, i), nullptr);
    }
    for (const Edge& shore : Edges(CoastLine())) bounds.push_back({shore});

    for (Bound& bound : bounds) {
        if (!bound.Taken) Blocks.push_back(TraceBlock(bound, bounds, layout));
    }
}

Polygon Island::CoastLine() const {
    Polygon line;
    for (const CoastPoint& point : Coast) line.push_back(point.Position);
    return line;
}

}  // namespace Art::City
