#pragma once

namespace Game {

void RegisterInterfaceTypes();

}  // namespace Game
