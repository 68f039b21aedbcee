#pragma once

namespace Game {

void RegisterPlayerTypes();

}  // namespace Game
