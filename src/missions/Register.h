#pragma once

namespace Game {

void RegisterMissionsTypes();

}  // namespace Game
