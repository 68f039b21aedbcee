#pragma once

#include "art/city/works/Works.h"
#include "platform/core/Random.h"

namespace Art::City {

inline constexpr std::array FestiveColors{Coral, Gold, Teal, Rose, Denim, Mint};
inline constexpr std::array ParkTrees{Prop::ShadeTree,   Prop::ShadeTree, Prop::LimeTree, Prop::LimeTree,
                                      Prop::BlossomTree, Prop::AmberTree, Prop::Poplar};

/// Plants on level ground, in groves, about `spacing` metres apart, wherever it is clear.
void Scatter(Works& works, const Polygon& area, std::span<const Prop> kinds, float spacing, RandomStream& random);

/// A grassy hill with a level top that is a third as wide as its foot, and trees on its slope.
void RaiseHill(Works& works, Vec2 center, float radius, float height, std::span<const Prop> trees = {});

/// A bed of flowers inside a low wall, to sit on or vault.
void AddPlanter(Works& works, const Polygon& outline, float height, std::span<const Prop> plants);

void AddFlowerBed(Works& works, const Polygon& outline);

/// A string of little flags.
void HangBunting(Works& works, Vec3 from, Vec3 to);

void PaintHelipad(Works& works, Vec2 center, float height);

/// Bays of painted lines to the right of an edge.
void PaintParking(Works& works, const Edge& edge);

}  // namespace Art::City
