#pragma once

#include "player/body/Player.h"
#include "player/locomotion/AnimationController.h"
#include "player/manager/PlayerManager.h"
#include "support/GameTest.h"

namespace Game {

class PlayerTest : public GameTest {
protected:
    explicit PlayerTest(std::string_view scene = "Arena") {
        LoadScene(scene);
        // Whatever the template has, these tests are about a hero who can be hurt by a fall.
        Body().useSuperheroLandings = false;
        Hero().UpdateOnFallImpact();
        Play(0.2);
    }

    static PlayerManager& Heroes() { return *PlayerManager::Instance(); }
    static Player& Hero() { return *Heroes().Player(); }
    static AnimationController& Body() { return *Heroes().AnimationController(); }

    bool Within(float seconds, FunctionRef<bool()> condition) {
        for (const float end = Time::Now() + seconds; !condition() && Time::Now() < end;) Frames();
        return condition();
    }

    /// He stands again, as if nothing had happened.
    void Revive() {
        Hero().Resurrect();
        Play(0.2);
    }
};

}  // namespace Game
