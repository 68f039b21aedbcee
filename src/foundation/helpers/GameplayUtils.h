#pragma once

#include "foundation/Game.h"

namespace Game {

class GameplayUtils {
public:
    static bool OnPause() { return Time::Scale() == 0; }

    /// Stops game time and mutes the game's sounds. Pausing twice is pausing once.
    static void PauseGame();
    /// Back to the time scale from before the pause.
    static void ResumeGame();

    /// Into the data folder, at a multiple of the screen's size.
    static void PerformScreenshot(int superSize = 0);
};

}  // namespace Game
