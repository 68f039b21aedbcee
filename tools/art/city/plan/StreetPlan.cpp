/*
 * Turns hand-drawn routes into a graph of nodes and straight streets, and measures roads on it.
 * Nodes and streets refer to each other by index, so neither list may be reordered alone.
 */
#include "art/city/plan/StreetPlan.h"

namespace Art::City {

StreetPlan::StreetPlan(std::span<const Route> routes) {
    for (const Route& route : routes) {
        for (size_t i = 1; i < route.Points.size(); ++i) {
            const int from = NodeAt(route.Points[i - 1]), to = NodeAt(route.Points[i]);
            // The index of the street that is added next.
            for (const int end : {from, to}) Nodes[end].Streets.push_back(static_cast<int>(Streets.size()));
            Streets.push_back({route.Name, route.Section, from, to});
        }
    }
}

int StreetPlan::NodeAt(Vec2 position) {
    // Exact comparison: routes meet only where their coordinates are identical.
    const size_t index = std::ranges::find(Nodes, position, &Node::Position) - Nodes.begin();
    if (index == Nodes.size()) Nodes.push_back({position});
    return static_cast<int>(index);
}

float StreetPlan::Mouth(int node, const Street& street) const {
    if (!Nodes[node].IsJunction()) return 0;
    constexpr float LeastCrossingSine = 0.6f;  // anything straighter is this street going on
    const Vec2 along = Leaving(node, street).Direction();
    float mouth = 0;
    for (const int index : Nodes[node].Streets) {
        const Street& other = Streets[index];
        const Vec2 across = Leaving(node, other).Direction();
        const float sine = std::abs(Turn(along, across));
        if (sine < LeastCrossingSine) continue;
        // Where this road's kerb leaves the other road. At a right angle that is the other's half
        // width; at 60 degrees, with 4.5 m for both, (4.5 + 2.25) / 0.866 = 7.8 m.
        mouth = std::max(mouth, (other.Section.HalfWidth() + street.Section.HalfWidth() * Dot(along, across)) / sine);
    }
    return mouth;
}

float StreetPlan::DistanceToRoad(Vec2 point) const {
    float nearest = Infinity;
    for (const Street& street : Streets) {
        nearest = std::min(nearest, CenterLine(street).DistanceTo(point) - street.Section.HalfWidth());
    }
    return nearest;
}

}  // namespace Art::City
