#pragma once

#include <string_view>

#include "art/city/plan/Polygon.h"

namespace Art::City {

inline constexpr float RoadLevel = 0;
inline constexpr float GroundLevel = 0.12f;  ///< sidewalks and all level land: one kerb above the road
inline constexpr float LaneWidth = 3;
inline constexpr float SidewalkWidth = 4.5f;

/// The cross-section of a street. Traffic keeps to the right, and lane 1 is the innermost.
struct Profile {
    int Lanes = 1;          ///< in each direction
    float Median = 0;       ///< m from the centre line to lane 1
    float Shoulder = 1.5f;  ///< m from the last lane to the kerb

    float HalfWidth() const { return Median + Lanes * LaneWidth + Shoulder; }
    /// m to the right of the centre line.
    float LaneCenter(int lane) const { return Median + (lane - 0.5f) * LaneWidth; }
};

/// A street as it is laid out by hand. Streets meet where they share a point.
struct Route {
    std::string_view Name;
    Profile Section;
    std::vector<Vec2> Points;
};

/// Where streets meet, or one bends.
struct Node {
    Vec2 Position;
    std::vector<int> Streets;

    bool IsJunction() const { return Streets.size() >= 3; }
};

/// A straight stretch between two nodes.
struct Street {
    std::string_view Name;
    Profile Section;
    int From = 0, To = 0;

    int OtherEnd(int node) const { return node == From ? To : From; }
};

/// The graph of the streets: the one source of roads, markings, blocks and whatever moves along them.
class StreetPlan {
public:
    std::vector<Node> Nodes;
    std::vector<Street> Streets;

    explicit StreetPlan(std::span<const Route> routes);

    Edge CenterLine(const Street& street) const { return {Nodes[street.From].Position, Nodes[street.To].Position}; }
    /// The centre line, leading away from one of the street's ends.
    Edge Leaving(int node, const Street& street) const {
        return {Nodes[node].Position, Nodes[street.OtherEnd(node)].Position};
    }

    /// m from a node along a street to where the roads that cross it have ended; 0 at a bend.
    float Mouth(int node, const Street& street) const;

    /// m from a point to the nearest kerb; negative on a road.
    float DistanceToRoad(Vec2 point) const;

private:
    int NodeAt(Vec2 position);
};

}  // namespace Art::City
