/*
 * Passes a press of KillKey, or a call by script, on to the player's own Die.
 */
#include "player/death/PlayerKiller.h"

#include "platform/input/Input.h"
#include "player/entity/HitEntity.h"
#include "player/manager/PlayerManager.h"

namespace Game::Character {
namespace {

#ifdef NDEBUG
constexpr bool IsDebugBuild = false;
#else
constexpr bool IsDebugBuild = true;
#endif

}  // namespace

void PlayerKiller::Describe(Fields<PlayerKiller>& fields) {
    fields.Add("KillButton", &PlayerKiller::KillButton);
    fields.Add("KillKey", &PlayerKiller::KillKey);
    fields.Method("KillPlayer", &PlayerKiller::KillPlayer);
}

void PlayerKiller::OnCreated() {
    // The button is optional. The build type decides only whether it is shown; the key is polled
    // in either build.
    if (KillButton) KillButton->SetActive(IsDebugBuild);
}

void PlayerKiller::OnFrame() {
    if (Input::KeyDown(KillKey)) KillPlayer();
}

void PlayerKiller::KillPlayer() {
    PlayerManager::Instance()->PlayerAsTarget()->Die();
}

}  // namespace Game::Character
