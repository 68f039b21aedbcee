#include "player/sensors/CharacterSensor.h"

#include "npc/root/BaseNPC.h"
#include "platform/physics/Collider.h"
#include "player/body/Player.h"
#include "player/interactions/PlayerInteractionsManager.h"
#include "vehicles/DrivableVehicle.h"

namespace Game::Character {

void CharacterSensor::OnTriggerEnter(Collider& other) {
    const Ref<Enemy::BaseNPC> npc = other.GetInParents<Enemy::BaseNPC>();
    if (!npc || !npc->NPCPhrases || !npc->NPCPhrases->IsGreetingAvaible()) return;
    npc->NPCPhrases->TalkPhraseOfType(Enemy::TalkingObject::PhraseType::Greeting);
}

void CharacterSensor::OnTriggerStay(Collider& other) {
    NoticeVehicle(other);
}

// While he walks to a door, the vehicles about him are marked on the navigation mesh so that he walks round them.
void CharacterSensor::NoticeVehicle(Collider& other) {
    const Ref<Vehicle::DrivableVehicle> vehicle = other.GetInParents<Vehicle::DrivableVehicle>();
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (!vehicle || !interactions) return;
    const Ref<Player> player = PlayerInteractionsManager::Player();
    if (player && player->MoveToCar) {
        interactions->AddObstacle(*vehicle);
    } else {
        interactions->NewNearestVehicle(*vehicle);
    }
}

}  // namespace Game::Character
