#pragma once

namespace Game {

void RegisterCityTypes();

}  // namespace Game
