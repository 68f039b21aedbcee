#pragma once

namespace Game {

void RegisterNpcTypes();

}  // namespace Game
