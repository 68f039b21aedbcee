#pragma once

#include "foundation/Game.h"

namespace Game::Traffic {

/// A trigger zone in which the robots' cars come at once, while the player stays in it.
class FastSpawnArea final : public Component {
public:
    static constexpr float dt = 1;  ///< s that the player counts as in a zone after he last stayed in one

    bool DebugLog = false;

    static void Describe(Fields<FastSpawnArea>& fields) { fields.Add("DebugLog", &FastSpawnArea::DebugLog); }

    /// All zones share the one time.
    static bool PlayerInArea() { return lastTimeTriggerStay != 0 && Time::Now() - lastTimeTriggerStay < dt; }

private:
    void OnTriggerStay(Collider& other) override;

    static inline float lastTimeTriggerStay = 0;  ///< s of game time; 0 = never
};

}  // namespace Game::Traffic
