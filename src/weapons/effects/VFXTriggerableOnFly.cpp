/*
 * Drives the inherited trail from the default player: the start of a super flight plays it, and
 * its end, or the player being disabled or enabled, stops it. The base class calls these hooks
 * from Initialization and Deinitialization, so an event added in one must be removed in the other.
 */
#include "weapons/effects/VFXTriggerableOnFly.h"

#include "player/body/Player.h"
#include "player/locomotion/AnimationController.h"
#include "player/manager/PlayerManager.h"

namespace Game::Effects {

bool VFXTriggerableOnFly::StopsAtFirst() const {
    return PlayerManager::Instance()->DefaulPlayer()->IsFlying();
}

void VFXTriggerableOnFly::SetTriggerEvent() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    players->DefaulAnimationController()->StartSuperFlyEvent.Add(this, &TriggerableVFX::StartVFX);
    players->DefaulAnimationController()->StopSuperFlyEvent.Add(this, &TriggerableVFX::StopVFX);
    players->DefaulPlayer()->PlayerDisableEvent.Add(this, &TriggerableVFX::StopVFX);
    players->DefaulPlayer()->PlayerEnableEvent.Add(this, &TriggerableVFX::StopVFX);
}

void VFXTriggerableOnFly::UnsetTriggerEvent() {
    // The manager may be gone already, and then there is nothing to unsubscribe from.
    const Ref<PlayerManager> players = PlayerManager::IfAny();
    if (!players) return;
    players->DefaulAnimationController()->StartSuperFlyEvent.RemoveAll(this);
    players->DefaulAnimationController()->StopSuperFlyEvent.RemoveAll(this);
    players->DefaulPlayer()->PlayerDisableEvent.RemoveAll(this);
    players->DefaulPlayer()->PlayerEnableEvent.RemoveAll(this);
}

}  // namespace Game::Effects
