#include "player/interactions/PlayerInteractionsManager.h"

#include "player/body/Player.h"
#include "player/manager/PlayerManager.h"
#include "vehicles/DrivableVehicle.h"

namespace Game::Character {

void PlayerInteractionsManager::Describe(Fields<PlayerInteractionsManager>& fields) {
    fields.Watch("LastDrivableVehicle", &PlayerInteractionsManager::LastDrivableVehicle);
    fields.Watch("inVehicle", &PlayerInteractionsManager::inVehicle);
}

Vec3 PlayerInteractionsManager::GetPlayerPosition() const {
    if (inVehicle && LastDrivableVehicle) return LastDrivableVehicle->Position();
    const Ref<Player> player = PlayerManager::Instance()->Player();
    if (!player) return Zero;
    const Ref<SceneObject> hips = player->Object().IsActive() ? nullptr : player->GetRagdollHips();
    return hips ? hips->Position() : player->Position();
}

}  // namespace Game::Character
