/*
 * Takes the player from death to waking as a chain of routines. OnPlayerDie closes a latch and
 * starts Die, which darkens the screen, clears the enemies, resurrects him and types the message.
 * RessurectPlayer starts Close by way of OfferHelp, so the screen clears while Die is still
 * typing. The latch, deadEventTriggered, opens when the message has been erased, and the missions
 * hear of the death DeadEventDelay later. The routines share the black screen's alpha, prevPanel
 * and the closing id.
 */
#include "player/death/PlayerDieManager.h"

#include "camera/controls/Controls.h"
#include "foundation/GameManager.h"
#include "foundation/feed/InGameLogManager.h"
#include "interface/panels/MenuPanelManager.h"
#include "items/progress/PlayerInfoManager.h"
#include "missions/events/GameEventManager.h"
#include "npc/factions/FactionsManager.h"
#include "npc/registry/EntityManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Utf8.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/body/Player.h"
#include "player/guards/DontGoThroughThings.h"
#include "player/manager/PlayerManager.h"

namespace Game::Character {
namespace {

constexpr float ClosingDelay = 1;       // s in the dark after waking
constexpr float MoneyMessageDelay = 1;  // s

}  // namespace

void PlayerDieManager::UILinks::Describe(Fields<UILinks>& fields) {
    fields.Add("MenuManager", &UILinks::MenuManager);
    fields.Add("DeadPanel", &UILinks::DeadPanel);
    fields.Add("BlackScreen", &UILinks::BlackScreen);
    fields.Add("DeadMessageText", &UILinks::DeadMessageText);
}

void PlayerDieManager::RagdolChanger::Describe(Fields<RagdolChanger>& fields) {
    fields.Add("LastHitDamageType", &RagdolChanger::LastHitDamageType);
    fields.Add("ChangedRagdoll", &RagdolChanger::ChangedRagdoll);
}

void PlayerDieManager::Describe(Fields<PlayerDieManager>& fields) {
    fields.Add("Links", &PlayerDieManager::Links);
    fields.Add("BlackScreenLevel", &PlayerDieManager::BlackScreenLevel);
    fields.Add("FadeSpeed", &PlayerDieManager::FadeSpeed);
    fields.Add("DeadMessage", &PlayerDieManager::DeadMessage);
    fields.Add("TextTypingDelay", &PlayerDieManager::TextTypingDelay, AtLeast(0));
    fields.Add("WaitingTime", &PlayerDieManager::WaitingTime);
    fields.Add("LostWeaponAfterDead", &PlayerDieManager::LostWeaponAfterDead);
    fields.Add("HospitalRessurectPoint", &PlayerDieManager::HospitalRessurectPoint);
    fields.Add("PoliceRessurectPoint", &PlayerDieManager::PoliceRessurectPoint);
    fields.Add("Ports", &PlayerDieManager::Ports);
    fields.Add("RagdolChangers", &PlayerDieManager::RagdolChangers);
    fields.Watch("deadEventTriggered", &PlayerDieManager::deadEventTriggered);
}

Player& PlayerDieManager::CurrentPlayer() {
    return *PlayerManager::Instance()->Player();
}

// The first row for the type wins if there are several.
Ref<SceneObject> PlayerDieManager::GetSpecificRagdoll(DamageType lastDamageType) const {
    const auto row = std::ranges::find(RagdolChangers, lastDamageType, &RagdolChanger::LastHitDamageType);
    return row == RagdolChangers.end() ? nullptr : row->ChangedRagdoll;
}

void PlayerDieManager::OnPlayerDie() {
    if (std::exchange(deadEventTriggered, true)) return;
    // A Close left over from the last death would clear the new black screen and open the old
    // panel over it.
    Stop(closing);
    ResetPanel();
    PlayerDiedEvent(Time::Now());
    FactionsManager::Instance()->ChangePlayerRelations(Faction::Police, Relations::Neutral);
    FactionsManager::Instance()->ChangeFriendlyFactionsRelation(Faction::Police, Relations::Neutral);
    // The cause is read now and handed on, because a hit taken after waking would overwrite
    // LastDamageType before Die reports it.
    Run(Die(TakeCauseOfDeath()));
}

DethType PlayerDieManager::TakeCauseOfDeath() {
    // Reading the flag also clears it, so a death in a car does not decide the cause of the next
    // one. It goes before the damage type: a car death by Explosion counts as CarAccident.
    if (std::exchange(dieInCar, false)) return DethType::CarAccident;
    switch (CurrentPlayer().LastDamageType) {
        case DamageType::Water: return DethType::Drowing;
        case DamageType::Explosion: return DethType::Explosion;
        case DamageType::Collision: return DethType::Falling;
        case DamageType::Bullet: return DethType::Shooting;
        default: return DethType::None;
    }
}

void PlayerDieManager::ResetPanel() {
    Links.BlackScreen->Color = Transparent;
    Links.DeadMessageText->SetText("");
}

Routine PlayerDieManager::Die(DethType cause) {
    // He may die again before the screen of his last death has closed.
    if (const Ref<Animator> shown = Links.MenuManager->GetCurrentPanel(); shown != Links.DeadPanel) prevPanel = shown;
    Links.MenuManager->OpenPanel(Links.DeadPanel);
    co_await FadeTo(BlackScreenLevel);

    // Done behind the black screen and before he is moved, so the circle lies around the place of
    // death.
    EntityManager::Instance()->ReturnToPoolAllEnemiesAroundPoint(CurrentPlayer().Position(), ClearAroundRadius);
    RessurectPlayer();
    co_await TypeMessage();

    deadEventTriggered = false;
    Controls::SetControlsSubPanel(ControlsType::Character, 0);
    // A death during the typing was turned away by the latch, so it is taken up here. This routine
    // still goes on to report its own cause.
    if (CurrentPlayer().IsDead()) OnPlayerDie();
    co_await Seconds(DeadEventDelay);
    GameEventManager::Instance()->Event().PlayerDeadEvent(cause);
}

// Starts from whatever alpha is on show. MoveTowards stops exactly at the target, which is why the
// comparison of floats ends the loop. From 0 to 1 at 0.1 it takes about ten frames; a FadeSpeed of
// 0 or less jumps there at once.
Routine PlayerDieManager::FadeTo(float alpha) {
    for (float& shown = Links.BlackScreen->Color.A; shown != alpha; co_await NextFrame()) {
        shown = FadeSpeed > 0 ? MoveTowards(shown, alpha, FadeSpeed) : alpha;
    }
}

// Works in whole UTF-8 code points, so no letter is cut in half. For "Aé" the starts are bytes 0
// and 1 and the prefixes shown are 1 and 3 bytes long; erasing then shows 1 byte and 0. An empty
// message only waits for WaitingTime.
Routine PlayerDieManager::TypeMessage() {
    std::vector<size_t> letterStarts;
    for (std::string_view rest = DeadMessage; !rest.empty(); co_await RealSeconds(TextTypingDelay)) {
        letterStarts.push_back(DeadMessage.size() - rest.size());
        TakeCodePoint(rest);
        Links.DeadMessageText->SetText(DeadMessage.substr(0, DeadMessage.size() - rest.size()));
    }
    co_await RealSeconds(WaitingTime);
    for (; !letterStarts.empty(); letterStarts.pop_back()) {
        Links.DeadMessageText->SetText(DeadMessage.substr(0, letterStarts.back()));
        co_await RealSeconds(TextTypingDelay / 2);
    }
}

void PlayerDieManager::RessurectPlayer() {
    Player& player = CurrentPlayer();
    // Chosen before the move, because the nearest port is measured from where he died.
    const SceneObject& point = ChooseRespawnPoint(player);
    // Moved first, so that he does not wake for a moment in the water or the fire that killed him.
    player.Object().SetParent(nullptr);
    player.Object().SetWorldPose(point.WorldPose());
    player.Resurrect();
    // Otherwise the next physics step could take a short move for a flight and stop him at a wall
    // in between.
    player.Require<DontGoThroughThings>().SetPrevPostion(point.Position());
    // Transformers and the drowned wake free of charge.
    OfferHelp(player.IsTransformer || player.LastDamageType == DamageType::Water);
    PlayerResurrectEvent(Time::Now());
}

SceneObject& PlayerDieManager::ChooseRespawnPoint(Player& player) const {
    const bool drowned = player.LastDamageType == DamageType::Water;
    // Drowning goes first: he wakes at a port even if the police hit him last. Without a last
    // owner he was not arrested.
    const bool arrested = !drowned && player.LastHitOwner && player.LastHitOwner->Faction == Faction::Police;
    if ((drowned || arrested) && LostWeaponAfterDead && GameManager::ShowDebugs) {
        Log::Info("Need implement this function in weapon controlle");
    }
    // A drowned man is never counted as arrested, so without ports he wakes at the hospital. Past
    // this line Ports has at least one entry, which the dereference below needs.
    if (!drowned || Ports.empty()) return arrested ? *PoliceRessurectPoint : *HospitalRessurectPoint;
    return **std::ranges::min_element(
        Ports, {}, [&](const Ref<SceneObject>& port) { return Distance(port->Position(), player.Position()); });
}

void PlayerDieManager::OfferHelp(bool answer) {
    if (!answer) {
        PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Money, -DeadCost);
        CallAfter(MoneyMessageDelay, &PlayerDieManager::DefferedMoneyMessage);
    }
    // Runs whether or not he paid. The id is kept so that the next death can stop it.
    closing = Run(Close());
}

void PlayerDieManager::DefferedMoneyMessage() {
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::Money, std::to_string(-DeadCost));
}

Routine PlayerDieManager::Close() {
    co_await Seconds(ClosingDelay);
    co_await FadeTo(0);
    Links.MenuManager->OpenPanel(prevPanel);
}

}  // namespace Game::Character
