#pragma once

#include "app/Startup.h"
#include "foundation/Game.h"
#include "support/EngineTest.h"

namespace Game {

/// The fixture for the game's code: an engine that knows the game's types, with an empty scene.
class GameTest : public EngineTest {
protected:
    GameTest() { RegisterTypes(); }

    /// Creates what every scene of the game begins with: the profile, the main-thread queue and the player's values.
    void StartProfile() { Spawn("LastingManagers"); }

    /// Starts again on a store in a folder, which then outlives every Relaunch. Call it first.
    void KeepStore() {
        Settings.DataFolder = storeFolder.Path();
        Restart();
    }

    /// Quits in good order, and launches again.
    void Relaunch() {
        Restart();
        StartProfile();
    }

    /// The last save must not find the folder gone.
    void TearDown() override {
        if (!std::exchange(Settings.DataFolder, {}).empty()) Restart();
    }

private:
    TemporaryFolder storeFolder;
};

}  // namespace Game
