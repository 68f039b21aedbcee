#pragma once

#include "foundation/Constants.h"
#include "foundation/Game.h"

namespace Game {

/// What one scene hands to the next. None of it is saved.
class MApplication {
public:
    static int CurrentLevel() { return *currentLevel; }
    static void SetCurrentLevel(int level) { *currentLevel = level; }

    static Constants::MenuState MenuState() { return *menuState; }
    static void SetMenuState(Constants::MenuState state) { *menuState = state; }

private:
    static inline PerEngine<int> currentLevel{1};
    static inline PerEngine<Constants::MenuState> menuState{Constants::MenuState::None};
};

}  // namespace Game
