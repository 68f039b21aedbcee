#include "art/city/roads/RoadGraph.h"

#include <map>

#include "art/city/ground/Ground.h"

namespace Art::City {

namespace {

void Join(RoadGraph& graph, int a, int b, float spacer) {
    graph[a].Links.emplace_back(b, spacer);
    graph[b].Links.emplace_back(a, spacer);
}

int AddPoint(RoadGraph& graph, Vec2 position, float height, int lanes) {
    graph.push_back({At(position, height), lanes});
    return static_cast<int>(graph.size()) - 1;
}

/// m along a street from a junction's point to where the street's own points may begin. The traffic keeps its lanes
/// two lane widths for each of the junction's lanes off the junction's point; nearer than that, a lane to the point
/// would run backwards, and one more lane width leaves it long enough to drive. Nothing where the street's end is no
/// junction.
float JunctionGap(const GraphPoint& junction, int node, const StreetPlan& plan) {
    if (!plan.Nodes[node].IsJunction()) return 0;
    constexpr float LanesKeptOff = 2;
    return (LanesKeptOff * static_cast<float>(junction.Lanes) + 1) * LaneWidth;
}

int NodeIndexAt(const StreetPlan& plan, Vec2 position) {
    const auto found = std::ranges::find(plan.Nodes, position, &Node::Position);
    return found == plan.Nodes.end() ? -1 : static_cast<int>(found - plan.Nodes.begin());
}

/// m along a street from a junction to the middle of its crossing; none where the street's end is no junction.
std::optional<float> CrossingAlong(const StreetPlan& plan, int node, const Street& street) {
    if (node < 0 || !plan.Nodes[node].IsJunction()) return std::nullopt;
    return plan.Mouth(node, street) + CrossingStart + CrossingLength / 2;
}

}  // namespace

RoadGraph LaneGraph(const StreetPlan& plan) {
    RoadGraph graph;
    for (const Node& node : plan.Nodes) {
        int lanes = std::numeric_limits<int>::max();
        for (const int street : node.Streets) lanes = std::min(lanes, plan.Streets[street].Section.Lanes);
        AddPoint(graph, node.Position, RoadLevel, lanes);
    }
    for (size_t s = 0; s < plan.Streets.size(); ++s) {
        const Street& street = plan.Streets[s];
        const Edge line = plan.CenterLine(street);
        const float fromMouth =
            std::max(plan.Mouth(street.From, street), JunctionGap(graph[street.From], street.From, plan));
        const float toMouth = std::max(plan.Mouth(street.To, street), JunctionGap(graph[street.To], street.To, plan));
        const float median = street.Section.Median;
        int previous = street.From;
        // Beyond a junction's mouth the street has its own lanes again.
        constexpr float LeastStretch = 5;  // m between the two mouths that makes the points worth it
        if (fromMouth + toMouth + LeastStretch < line.Length()) {
            for (const float along : {fromMouth, line.Length() - toMouth}) {
                if (along <= 0 || along >= line.Length()) continue;
                const int mouth = AddPoint(graph, line.Point(along), RoadLevel, street.Section.Lanes);
                Join(graph, previous, mouth, median);
                previous = mouth;
            }
        }
        Join(graph, previous, street.To, median);
    }
    return graph;
}

RoadGraph SidewalkGraph(const Island& island) {
    const StreetPlan& plan = island.Plan;
    constexpr float EndBack = 1.5f;    // m that a sidewalk ends before the land beside it begins
    constexpr float LeastStep = 0.3f;  // m; a crossing lies just beyond the corner of the sidewalk that leads to it
    RoadGraph graph;
    std::map<std::pair<const Street*, int>, std::vector<int>> crossings;  // street and junction: both kerbs' points

    for (const Block& block : island.Blocks) {
        const size_t count = block.Sides.size();
        std::vector<float> toMiddle(count);
        for (size_t i = 0; i < count; ++i) {
            const Street* road = block.Sides[i].Road;
            toMiddle[i] = road ? road->Section.HalfWidth() + SidewalkLineFromKerb : 0;
        }
        const Polygon middle = Inset(block.Outline, toMiddle);

        // The corners that a sidewalk reaches, each once.
        std::vector<int> corner(count, -1);
        const auto cornerAt = [&](size_t i) {
            if (corner[i] < 0) corner[i] = AddPoint(graph, middle[i], GroundLevel, SidewalkLanes);
            return corner[i];
        };
        for (size_t i = 0; i < count; ++i) {
            const Street* road = block.Sides[i].Road;
            if (!road) continue;
            const Edge side = EdgeOf(block.Outline, i);
            const Edge walk = EdgeOf(middle, i);
            const Vec2 along = side.Direction();
            const float start = Dot(walk.From - side.From, along), length = walk.Length();
            int previous = cornerAt(i);

            // Where the side meets the coast or a border, the sidewalk stops short of the land's edge.
            const size_t before = (i + count - 1) % count, after = (i + 1) % count;
            if (!block.Sides[before].Road) graph[previous].Position = At(walk.Point(EndBack), GroundLevel);

            std::vector<std::pair<float, int>> stops;  // m along the walk, and the junction the crossing belongs to
            const int fromNode = NodeIndexAt(plan, side.From), toNode = NodeIndexAt(plan, side.To);
            if (const auto d = CrossingAlong(plan, fromNode, *road)) stops.emplace_back(*d - start, fromNode);
            if (const auto d = CrossingAlong(plan, toNode, *road))
                stops.emplace_back(side.Length() - *d - start, toNode);
            std::ranges::sort(stops);
            // Where a street meets a junction askew, its crossing may begin at the corner of this side.
            std::vector<std::pair<const Street*, int>> atNextCorner;
            for (const auto& [at, junction] : stops) {
                if (at <= LeastStep) {
                    crossings[{road, junction}].push_back(previous);
                } else if (at >= length - LeastStep) {
                    atNextCorner.emplace_back(road, junction);
                } else {
                    const int stop = AddPoint(graph, walk.Point(at), GroundLevel, SidewalkLanes);
                    Join(graph, previous, stop, SidewalkSpacer);
                    crossings[{road, junction}].push_back(stop);
                    previous = stop;
                }
            }
            const int next = cornerAt(after);
            for (const auto& key : atNextCorner) crossings[key].push_back(next);
            if (!block.Sides[after].Road) graph[next].Position = At(walk.Point(length - EndBack), GroundLevel);
            Join(graph, previous, next, SidewalkSpacer);
        }
    }
    // A crossing leaves the sidewalk's line straight for the kerb, so that people step onto the zebra on its middle
    // line and not on the slant from wherever they came along the sidewalk.
    // m from the kerb's edge to where a crossing starts, so that its lanes begin on the sidewalk, even by a round kerb
    constexpr float KerbBack = 1;
    for (const auto& [where, kerbs] : crossings) {
        if (kerbs.size() != 2) continue;
        const Vec2 from = OnMap(graph[kerbs[0]].Position), to = OnMap(graph[kerbs[1]].Position);
        const Edge across{from, to};
        const float toKerb = SidewalkLineFromKerb - KerbBack;
        if (across.Length() <= 2 * toKerb) {
            Join(graph, kerbs[0], kerbs[1], CrossingSpacer);
            continue;
        }
        const int near = AddPoint(graph, across.Point(toKerb), GroundLevel, CrossingLanes);
        const int far = AddPoint(graph, across.Point(across.Length() - toKerb), GroundLevel, CrossingLanes);
        Join(graph, kerbs[0], near, CrossingSpacer);
        Join(graph, near, far, CrossingSpacer);
        Join(graph, far, kerbs[1], CrossingSpacer);
    }
    return graph;
}

}  // namespace Art::City
