/*
 * Cuts land into lots along its sides, or into parcels by repeated halving. LotsAround takes a
 * strip off the yard for each side in turn, SliceRow divides the strip, and what is left in the
 * middle stays the yard. The cuts rely on Clipped keeping the part of a polygon that lies in the
 * given direction from the point.
 */
#include "art/city/plan/Lots.h"

namespace Art::City {

namespace {

constexpr float SmallestLot = 45;        ///< m²
constexpr float ShortestAlleySide = 55;  ///< m

/// The least and the greatest distance of a polygon's corners along an edge.
std::pair<float, float> Extent(const Polygon& polygon, const Edge& edge) {
    float low = Infinity, high = -Infinity;
    for (const Vec2& corner : polygon) {
        const float along = Dot(corner - edge.From, edge.Direction());
        low = std::min(low, along), high = std::max(high, along);
    }
    return {low, high};
}

/// The stretch of a side that a polygon touches; of no length if it does not.
Edge Frontage(const Polygon& polygon, const Edge& side) {
    for (const Edge& edge : Edges(polygon)) {
        // The edge must run within about 8 degrees of the side's own direction.
        if (side.DistanceTo(edge.Middle()) < 0.05f && Dot(edge.Direction(), side.Direction()) > 0.99f) return edge;
    }
    return {};
}

void SliceRow(Polygon row, const Edge& front, const LotSizes& sizes, RandomStream& random, Subdivision& result) {
    const int count = std::max(1, RoundToInt(front.Length() / sizes.Width));
    const bool hasAlley = sizes.Alley > 0 && front.Length() > ShortestAlleySide;
    for (int i = 1; i <= count; ++i) {
        Polygon lot = row;
        if (i < count) {
            // A cut strays by at most 0.16 of a lot, so neighbouring cuts cannot cross: with a 60
            // m front in three lots, the first falls between 16.8 and 23.2 m.
            const float cut = front.Length() * (i + random.Range(-0.16f, 0.16f)) / count;
            // The middle cut becomes the alley, with half its width taken from either side; a row
            // of one lot has no cut and so no alley.
            const float gap = hasAlley && i == count / 2 ? sizes.Alley / 2 : 0;
            lot = Clipped(row, front.Point(cut - gap), -front.Direction());
            row = Clipped(row, front.Point(cut + gap), front.Direction());
            if (gap > 0) result.Alleys.push_back({front.Point(cut), front.Point(cut, -sizes.Depth)});
        }
        // Slivers are dropped, and their ground goes to neither yard nor lots.
        if (Area(lot) >= SmallestLot) result.Lots.push_back({lot, Frontage(lot, front)});
    }
}

}  // namespace

Subdivision LotsAround(const Polygon& land, const LotSizes& sizes, RandomStream& random) {
    Subdivision result{.Yard = Simplified(land)};
    std::vector<Edge> sides = Edges(result.Yard);
    // Longest first, so that a corner goes to the longer of its two sides.
    std::ranges::stable_sort(sides, std::greater(), &Edge::Length);
    for (const Edge& side : sides) {
        // Measured anew, as earlier strips may have shortened this side.
        const Edge front = Frontage(result.Yard, side);
        if (front.Length() < sizes.Width / 2) continue;
        const Vec2 back = side.Point(0, -sizes.Depth);
        SliceRow(Clipped(result.Yard, back, side.Outward()), front, sizes, random, result);
        result.Yard = Clipped(result.Yard, back, -side.Outward());
    }
    return result;
}

std::vector<Polygon> Parcels(const Polygon& land, float longest, float gap, RandomStream& random) {
    const Polygon whole = Simplified(land);
    const Edge side = LongestEdge(whole);
    const auto [low, high] = Extent(whole, side);
    if (high - low <= longest) return {whole};
    // With an extent of 100 m and a gap of 4 m, the cut falls between 45 and 55 m and leaves
    // halves of 43 to 53 m.
    const float cut = Lerp(low, high, random.Range(0.45f, 0.55f));
    std::vector<Polygon> parcels;
    for (const float way : {-1.f, 1.f}) {
        const Polygon half = Clipped(whole, side.Point(cut + way * gap / 2), side.Direction() * way);
        for (Polygon& parcel : Parcels(half, longest, gap, random)) parcels.push_back(std::move(parcel));
    }
    return parcels;
}

bool FacesStreet(const Edge& edge, const Polygon& land) {
    // Judged by the middle, as an edge made by a cut may also touch the outline with its ends.
    return DistanceToOutline(land, edge.Middle()) < 0.1f;
}

}  // namespace Art::City
