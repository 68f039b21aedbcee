#pragma once

#include "foundation/Single.h"
#include "missions/events/IEvent.h"

namespace Game::GlobalComponent::Qwest {

/// The hub of the missions, and the owner of the bus on which the game tells them what happens.
class GameEventManager final : public Component, public Single<GameEventManager> {
public:
    /// Those that are not completed yet.
    std::vector<std::shared_ptr<IEvent>> activeAchievements;

    /// Delivers each event inside the call that raises it.
    IEvent& Event() { return bus; }

private:
    class GameEvent final : public IEvent {
    public:
        explicit GameEvent(GameEventManager& manager) : manager(manager) {}

        void PlayerDeadEvent(DethType type) override;
        void NpcKilledEvent(Vec3 position, Faction npcFaction, HitEntity& victim, Ref<HitEntity> killer) override;
        void GetLevelEvent(int level) override;
        void GetIntoVehicleEvent(Vehicle::DrivableVehicle& vehicle) override;
        void GetOutVehicleEvent(Vehicle::DrivableVehicle& vehicle) override;
        void VehicleDrawingEvent(Vehicle::DrivableVehicle& vehicle) override;

    private:
        void ByByPass(FunctionRef<void(IEvent&)> action) const;

        GameEventManager& manager;
    };

    void OnCreated() override { BecomeInstance(); }

    GameEvent bus{*this};
};

}  // namespace Game::GlobalComponent::Qwest

namespace Game {

using Qwest::DethType;
using Qwest::GameEventManager;

}  // namespace Game
