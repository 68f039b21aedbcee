#pragma once

namespace Game {

void RegisterCameraTypes();

}  // namespace Game
