/*
 * Builds, measures and reshapes outlines on the map, and cuts them into triangles. The functions
 * return new values and share no state. Most of the geometry rests on Turn and on corners that run
 * anticlockwise: the inside is left of an edge, so a positive turn marks a convex corner. An
 * outline with holes goes through WithHoles first, which makes one ring with repeated corners;
 * Triangulate then cuts ears off such a ring.
 */
#include "art/city/plan/Polygon.h"

#include <numeric>

#include "platform/core/Error.h"

namespace Art::City {

namespace {

constexpr float Straight = 1e-3f;  ///< the sine of a turn too slight to count as a corner

size_t Before(size_t index, size_t count) {
    // Adding `count` first keeps the unsigned sum from wrapping below zero at index 0, which leads
    // to the last corner.
    return (index + count - 1) % count;
}

/// Larger for a plumper triangle; negative when it cannot be cut off the ring of remaining corners.
float EarQuality(const Polygon& polygon, const std::vector<int>& ring, size_t tip) {
    const Vec2 a = polygon[ring[Before(tip, ring.size())]];
    const Vec2 b = polygon[ring[tip]];
    const Vec2 c = polygon[ring[(tip + 1) % ring.size()]];
    const float area = Turn(b - a, c - b);
    if (area <= 0) return -1;
    for (const int other : ring) {
        const Vec2 p = polygon[other];
        // Compared by position, not by index: the bridges of WithHoles repeat corners, and the
        // twin of one of these three would otherwise block the ear.
        if (p == a || p == b || p == c) continue;
        // A point on the cut from c to a, or a hair beyond it, blocks the ear too, so that the cut
        // does not run through another corner.
        if (Turn(b - a, p - a) >= 0 && Turn(c - b, p - b) >= 0 && Turn(a - c, p - c) >= -Straight) return -1;
    }
    // `area` is twice the triangle's area. Legs of 1 at a right angle give 1 / (1 + 1 + 2) = 0.25,
    // and slivers come close to 0.
    return area / (LengthSquared(b - a) + LengthSquared(c - b) + LengthSquared(a - c));
}

bool Crosses(const Edge& line, const Polygon& polygon) {
    const auto parts = [](const Edge& a, const Edge& b) {
        // Strictly negative, so lines that merely touch do not cross. A bridge ends on a corner of
        // the polygon and would otherwise cross both edges there.
        return Turn(a.To - a.From, b.From - a.From) * Turn(a.To - a.From, b.To - a.From) < 0;
    };
    return std::ranges::any_of(Edges(polygon),
                               [&](const Edge& edge) { return parts(line, edge) && parts(edge, line); });
}

/// Whether the way from a corner to a point starts out inside the polygon.
bool LeadsInside(const Polygon& polygon, size_t corner, Vec2 point) {
    const Vec2 in = EdgeOf(polygon, Before(corner, polygon.size())).Direction();
    const Vec2 out = EdgeOf(polygon, corner).Direction(), way = point - polygon[corner];
    const bool leftOfIn = Turn(in, way) > 0, leftOfOut = Turn(out, way) > 0;
    // At a convex corner the inside is left of both edges; at a reflex one, left of either will
    // do. This also picks the right one of two corners that an earlier bridge left in the same
    // place.
    return Turn(in, out) > 0 ? leftOfIn && leftOfOut : leftOfIn || leftOfOut;
}

}  // namespace

float Edge::DistanceTo(Vec2 point) const {
    const Vec2 span = To - From;
    const float squared = LengthSquared(span);
    // From (0, 0) to (4, 0), the point (1, 3) projects to 4 / 16 = 0.25 of the way, so it is 3
    // from (1, 0). An edge without length has no such share and counts as a point.
    return Distance(point, squared > 0 ? Lerp(From, To, Dot(point - From, span) / squared) : From);
}

std::vector<Edge> Edges(const Polygon& polygon) {
    std::vector<Edge> edges;
    for (size_t i = 0; i < polygon.size(); ++i) edges.push_back(EdgeOf(polygon, i));
    return edges;
}

Edge LongestEdge(const Polygon& polygon) {
    // Needs at least one edge; among equals the first wins.
    return std::ranges::max(Edges(polygon), {}, &Edge::Length);
}

Polygon Rectangle(Vec2 center, Vec2 size, float heading) {
    // `size.y` runs along the heading and `size.x` across it. The corners start at the back left,
    // so edge 0 is the back.
    const Vec2 ahead = Toward(heading) * (size.y / 2), right = RightOf(Toward(heading)) * (size.x / 2);
    return {center - right - ahead, center + right - ahead, center + right + ahead, center - right + ahead};
}

Polygon Oval(Vec2 center, Vec2 radii, int sides) {
    Polygon oval;
    // Headings grow clockwise, so the minus sign makes the corners run anticlockwise. The half
    // step puts the first and last corners evenly on either side of north.
    for (int i = 0; i < sides; ++i) oval.push_back(center + Toward(-360 * (i + 0.5f) / sides) * radii);
    return oval;
}

float Area(const Polygon& polygon) {
    float twice = 0;
    // A fan of triangles from corner 0. Those that lie outside a concave polygon turn the other
    // way and cancel out.
    for (size_t i = 2; i < polygon.size(); ++i) twice += Turn(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    return twice / 2;
}

Vec2 Centroid(const Polygon& polygon) {
    Vec2 sum(0);
    for (size_t i = 2; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i - 1] - polygon[0], b = polygon[i] - polygon[0];
        // Each triangle's centre, (a + b) / 3 from corner 0, weighted by its area, Turn / 2: hence
        // the 6 below. The polygon must have an area to divide by.
        sum += (a + b) * Turn(a, b);
    }
    return polygon[0] + sum / (6 * Area(polygon));
}

bool Contains(const Polygon& polygon, Vec2 point) {
    bool inside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const auto [a, b] = EdgeOf(polygon, i);
        // Counts the edges east of the point. An end exactly level with it counts as below, so a
        // corner shared by two edges is not counted twice, and a level edge never reaches the
        // division.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        if (point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
    }
    return inside;
}

float DistanceToOutline(const Polygon& polygon, Vec2 point) {
    float nearest = Infinity;
    for (size_t i = 0; i < polygon.size(); ++i) nearest = std::min(nearest, EdgeOf(polygon, i).DistanceTo(point));
    return nearest;
}

float Depth(const Polygon& polygon, Vec2 point) {
    return DistanceToOutline(polygon, point) * (Contains(polygon, point) ? 1.f : -1.f);
}

bool IsRectangle(const Polygon& polygon) {
    if (polygon.size() != 4) return false;
    // Three right angles are enough, because the fourth follows.
    for (size_t i = 0; i < 3; ++i) {
        if (std::abs(Dot(EdgeOf(polygon, i).Direction(), EdgeOf(polygon, i + 1).Direction())) > Straight) return false;
    }
    return true;
}

Polygon Inset(const Polygon& polygon, std::span<const float> distances) {
    Polygon inset;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const size_t before = Before(i, polygon.size());
        const Vec2 in = EdgeOf(polygon, before).Direction(), out = EdgeOf(polygon, i).Direction();
        const Vec2 onIncoming = LeftOf(in) * distances[before], onOutgoing = LeftOf(out) * distances[i];
        const float turn = Turn(in, out);
        // How far to slide along the shifted incoming edge to meet the shifted outgoing one. On a
        // straight corner the two are parallel and the division would blow up, so the corner just
        // moves sideways with the incoming edge.
        const float slide = std::abs(turn) < Straight ? 0 : Turn(onOutgoing - onIncoming, out) / turn;
        inset.push_back(polygon[i] + onIncoming + in * slide);
    }
    return inset;
}

Polygon Inset(const Polygon& polygon, float distance) {
    return Inset(polygon, std::vector(polygon.size(), distance));
}

Polygon Scaled(const Polygon& polygon, float factor) {
    const Vec2 center = Centroid(polygon);
    Polygon scaled;
    for (const Vec2& corner : polygon) scaled.push_back(LerpUnclamped(center, corner, factor));
    return scaled;
}

Polygon Chamfered(const Polygon& polygon, float size) {
    Polygon chamfered;
    for (const Edge& edge : Edges(polygon)) {
        // At most 40% of the edge, so the cuts from both ends never meet: a 2 m edge cut by 1 m
        // keeps the stretch from 0.8 to 1.2.
        const float cut = std::min(size, edge.Length() * 0.4f);
        chamfered.push_back(edge.Point(cut));
        chamfered.push_back(edge.Point(edge.Length() - cut));
    }
    return chamfered;
}

Polygon Rounded(Polygon polygon, int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        Polygon cut;
        for (const auto& [from, to] : Edges(polygon))
            cut.insert(cut.end(), {Lerp(from, to, 0.25f), Lerp(from, to, 0.75f)});
        polygon = cut;
    }
    return polygon;
}

Polygon Simplified(const Polygon& polygon) {
    constexpr float ShortestEdge = 0.02f;
    Polygon distinct, corners;
    for (const Edge& edge : Edges(polygon)) {
        // Short edges go first, because the turns below need edges long enough to have a
        // direction.
        if (edge.Length() > ShortestEdge) distinct.push_back(edge.From);
    }
    for (size_t i = 0; i < distinct.size(); ++i) {
        const Vec2 in = EdgeOf(distinct, Before(i, distinct.size())).Direction();
        if (std::abs(Turn(in, EdgeOf(distinct, i).Direction())) > Straight) corners.push_back(distinct[i]);
    }
    return corners;
}

Polygon Clipped(const Polygon& polygon, Vec2 point, Vec2 direction) {
    Polygon kept;
    for (const auto& [from, to] : Edges(polygon)) {
        const float a = Dot(from - point, direction), b = Dot(to - point, direction);
        if (a >= 0) kept.push_back(from);
        // The ends lie on different sides, so a - b is not 0. With a = 3 and b = -1 the cut is at
        // 0.75 of the way.
        if ((a >= 0) != (b >= 0)) kept.push_back(LerpUnclamped(from, to, a / (a - b)));
    }
    // A corner right on the line can be added twice above; this merges the two.
    return Simplified(kept);
}

Polygon WithHoles(Polygon polygon, std::vector<Polygon> holes) {
    // From its easternmost corner, the easternmost hole always has a clear way east to the outline.
    for (Polygon& hole : holes) {
        // Holes must run clockwise, so that the land stays on the left once they join the outline.
        std::ranges::reverse(hole);
        std::ranges::rotate(hole, std::ranges::max_element(hole, {}, [](Vec2 corner) { return corner.x; }));
        hole.push_back(hole.front());
    }
    // From east to west: the holes that could stand in the way of a bridge are already part of the
    // outline it is tested against.
    std::ranges::stable_sort(holes, std::greater(), [](const Polygon& hole) { return hole[0].x; });
    for (Polygon& hole : holes) {
        size_t best = 0;
        float shortest = Infinity;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Edge bridge{hole[0], polygon[i]};
            if (bridge.To.x <= bridge.From.x || bridge.Length() >= shortest) continue;
            if (LeadsInside(polygon, i, hole[0]) && !Crosses(bridge, polygon)) best = i, shortest = bridge.Length();
        }
        if (shortest == Infinity) throw Error("The hole at {} is not inside its polygon", hole[0]);
        hole.push_back(polygon[best]);
        // The walk goes from the corner to the hole, around it and back, so both ends of the
        // bridge appear twice: a square with a square hole has 4 + 4 + 2 = 10 corners.
        polygon.insert(polygon.begin() + best + 1, hole.begin(), hole.end());
    }
    return polygon;
}

std::vector<std::array<int, 3>> Triangulate(const Polygon& polygon) {
    std::vector<int> ring(polygon.size());
    std::iota(ring.begin(), ring.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    while (ring.size() >= 3) {
        size_t best = 0;
        float bestQuality = -1;
        for (size_t tip = 0; tip < ring.size(); ++tip) {
            const float quality = EarQuality(polygon, ring, tip);
            // Taking the plumpest ear each time, not the first, avoids slivers. An impossible ear
            // is -1 and never beats the starting value.
            if (quality > bestQuality) best = tip, bestQuality = quality;
        }
        if (bestQuality < 0) {
            Polygon rest;
            for (const int corner : ring) rest.push_back(polygon[corner]);
            // What remains is a line without area, which needs no triangles.
            if (std::abs(Area(rest)) < Straight) break;
            throw Error("The polygon at {} crosses itself or runs clockwise", rest[0]);
        }
        triangles.push_back({ring[Before(best, ring.size())], ring[best], ring[(best + 1) % ring.size()]});
        ring.erase(ring.begin() + best);
    }
    return triangles;
}

std::vector<float> Spread(float length, float spacing) {
    // 10 m at a spacing of 3 gives 3 distances: 1.67, 5 and 8.33. A length under half the spacing
    // gives none.
    const int count = RoundToInt(length / spacing);
    std::vector<float> distances;
    for (int i = 0; i < count; ++i) distances.push_back(length * (i + 0.5f) / count);
    return distances;
}

}  // namespace Art::City
