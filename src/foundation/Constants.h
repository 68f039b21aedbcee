#pragma once

namespace Game::Constants {

/// Each member's name is that of a scene.
enum class Scenes { Menu, Game, PerformanceDetecting };

}  // namespace Game::Constants
