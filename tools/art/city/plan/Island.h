#pragma once

#include "art/city/plan/Layout.h"

namespace Art::City {

/// One side of a block.
struct Side {
    const Street* Road = nullptr;  ///< none along the coast or a border
    Edge Kerb;                     ///< as if the corners were sharp
};

/// The land between streets. Its three polygons and its sides share their indices.
struct Block {
    Zone Use;
    Polygon Outline;  ///< down the middle of its streets, so the outlines of all blocks tile the island
    Polygon Kerb;
    Polygon Land;  ///< inside the sidewalk
    std::vector<Side> Sides;
};

/// All that follows from the layout.
class Island {
public:
    StreetPlan Plan;
    std::vector<CoastPoint> Coast;  ///< the layout's, curved where it is not a quay
    std::vector<Block> Blocks;

    explicit Island(const Layout& layout);
    /// The blocks point into the plan.
    Island(const Island&) = delete;

    Polygon CoastLine() const;
};

}  // namespace Art::City
