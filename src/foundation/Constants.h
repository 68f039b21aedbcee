#pragma once

namespace Game::Constants {

/// Each member's name is that of a scene.
enum class Scenes { Menu, Game, PerformanceDetecting };

/// What the menu opens on.
enum class MenuState { None, Levels };

}  // namespace Game::Constants
