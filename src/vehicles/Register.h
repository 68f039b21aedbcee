#pragma once

namespace Game {

void RegisterVehiclesTypes();

}  // namespace Game
