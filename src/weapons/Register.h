#pragma once

namespace Game {

void RegisterWeaponsTypes();

}  // namespace Game
