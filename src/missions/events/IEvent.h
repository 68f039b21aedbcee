#pragma once

#include "player/entity/HitEntity.h"

namespace Game::Vehicle {
class DrivableVehicle;
}

namespace Game::GlobalComponent::Qwest {

/// How the player died.
enum class DethType { None, Drowing, Falling, Explosion, CarAccident, Shooting };

/// What happens in the game that quests and achievements care about. The bus implements it, and so does whoever
/// listens.
class IEvent {
public:
    virtual void PlayerDeadEvent(DethType /*type*/) {}
    /// The first death of any entity but the player.
    virtual void NpcKilledEvent(Vec3 /*position*/, Faction /*npcFaction*/, HitEntity& /*victim*/,
                                Ref<HitEntity> /*killer*/) {}
    virtual void GetLevelEvent(int /*level*/) {}
    /// The hero has taken the wheel.
    virtual void GetIntoVehicleEvent(Vehicle::DrivableVehicle& /*vehicle*/) {}
    /// The hero is out, and the vehicle has let go of him.
    virtual void GetOutVehicleEvent(Vehicle::DrivableVehicle& /*vehicle*/) {}
    /// Each step in which the vehicle's driver is drowning in it.
    virtual void VehicleDrawingEvent(Vehicle::DrivableVehicle& /*vehicle*/) {}

protected:
    ~IEvent() = default;
};

}  // namespace Game::GlobalComponent::Qwest
