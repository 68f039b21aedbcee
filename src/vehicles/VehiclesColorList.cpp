/*
 * Repaints the entries in place, so the list keeps its length.
 */
#include "vehicles/VehiclesColorList.h"

namespace Game::Vehicle {

void VehiclesColorList::Randomize() {
    for (Color& color : Details) color = Color{Random.Value(), Random.Value(), Random.Value(), 1};
}

}  // namespace Game::Vehicle
