/*
 * Passes game events on to the active achievements. Each handler of the bus wraps its arguments in
 * a lambda and gives it to ByByPass, which runs it on the listeners in list order before it
 * returns, so what the lambda captures by reference needs to live only as long as the call.
 */
#include "missions/events/GameEventManager.h"

namespace Game::GlobalComponent::Qwest {

void GameEventManager::GameEvent::PlayerDeadEvent(DethType type) {
    ByByPass([&](IEvent& listener) { listener.PlayerDeadEvent(type); });
}

void GameEventManager::GameEvent::NpcKilledEvent(Vec3 position, Faction npcFaction, HitEntity& victim,
                                                 Ref<HitEntity> killer) {
    ByByPass([&](IEvent& listener) { listener.NpcKilledEvent(position, npcFaction, victim, killer); });
}

void GameEventManager::GameEvent::GetLevelEvent(int level) {
    ByByPass([&](IEvent& listener) { listener.GetLevelEvent(level); });
}

void GameEventManager::GameEvent::GetIntoVehicleEvent(Vehicle::DrivableVehicle& vehicle) {
    ByByPass([&](IEvent& listener) { listener.GetIntoVehicleEvent(vehicle); });
}

void GameEventManager::GameEvent::GetOutVehicleEvent(Vehicle::DrivableVehicle& vehicle) {
    ByByPass([&](IEvent& listener) { listener.GetOutVehicleEvent(vehicle); });
}

void GameEventManager::GameEvent::VehicleDrawingEvent(Vehicle::DrivableVehicle& vehicle) {
    ByByPass([&](IEvent& listener) { listener.VehicleDrawingEvent(vehicle); });
}

// The copy shares ownership, so an achievement that drops out of the list in its own handler stays
// alive until that handler returns. One added meanwhile first hears the next event.
void GameEventManager::GameEvent::ByByPass(FunctionRef<void(IEvent&)> action) const {
    // A copy, because an achievement leaves the list when an event completes it.
    for (const std::shared_ptr<IEvent>& achievement : std::vector(manager.activeAchievements)) action(*achievement);
}

}  // namespace Game::GlobalComponent::Qwest
