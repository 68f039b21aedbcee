#pragma once

#include <fmt/format.h>

#include "support/GameTest.h"

namespace Game {

/// What the tests of people and traffic stand on: the profile, the scene's managers and rules, one camera, round
/// which the sectors count what is near, and the sector grid. Write the content first: writing starts the engine again.
class CityStageTest : public GameTest {
protected:
    /// The grid is the game's own unless `sectors` gives another's template.
    void BuildStage(Vec3 camera = {}, std::string_view sectors = {}) {
        StartProfile();
        Spawn("SceneManagers");
        Spawn("Rules");
        Build(fmt::format(R"({{"tag": "MainCamera", "position": [{}, {}, {}], "Camera": {{}}}})", camera.x, camera.y,
                          camera.z),
              "Camera");
        if (sectors.empty()) {
            Spawn("Sectors");
        } else {
            Build(sectors, "Sectors");
        }
    }
};

}  // namespace Game
