#include "player/sensors/CharacterSensor.h"

#include "npc/root/BaseNPC.h"
#include "platform/physics/Collider.h"

namespace Game::Character {

void CharacterSensor::OnTriggerEnter(Collider& other) {
    const Ref<Enemy::BaseNPC> npc = other.GetInParents<Enemy::BaseNPC>();
    if (!npc || !npc->NPCPhrases || !npc->NPCPhrases->IsGreetingAvaible()) return;
    npc->NPCPhrases->TalkPhraseOfType(Enemy::TalkingObject::PhraseType::Greeting);
}

}  // namespace Game::Character
