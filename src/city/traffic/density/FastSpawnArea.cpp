/*
 * Stamps one game time shared by all zones while the player stays inside, which PlayerInArea later
 * compares with dt.
 */
#include "city/traffic/density/FastSpawnArea.h"

#include "platform/physics/Collider.h"

namespace Game::Traffic {

void FastSpawnArea::OnTriggerStay(Collider& other) {
    if (DebugLog) Log::Info("{}", other.Object().Name());
    if (other.Object().Tag() != "Player") return;
    if (DebugLog) Log::Info("Игрок в зоне.");
    lastTimeTriggerStay = Time::Now();
}

}  // namespace Game::Traffic
