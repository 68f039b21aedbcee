#pragma once

#include "art/kit/Canvas.h"

// Nearly white pictures that repeat; they get their colour from the vertices.
namespace Art::City {

Canvas GrainPattern();
Canvas TurfPattern();
Canvas FlagstonePattern();
Canvas SlabPattern();
/// Pavers on a flat roof, with joints and the marks of rain.
Canvas RoofDeckPattern();
/// The only one with colours of its own.
Canvas FlowerPattern();
Canvas LeafPattern();
/// Falling water, its streaks along y, and more or less clear.
Canvas StreakPattern();
Canvas ContainerPattern();
Canvas RoofTilePattern();
Canvas RibPattern();
Canvas SidewalkPattern();
Canvas PicketPattern();
Canvas RailingPattern();
Canvas WirePattern();

}  // namespace Art::City
