#pragma once

namespace Game {

void RegisterFoundationTypes();

}  // namespace Game
