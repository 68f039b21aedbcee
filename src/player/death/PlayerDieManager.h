#pragma once

#include "foundation/Single.h"
#include "player/entity/Defence.h"

namespace Platform {
class Animator;
class Image;
class Label;
}  // namespace Platform

namespace Game {
class MenuPanelManager;
}

namespace Game::GlobalComponent::Qwest {
enum class DethType;
}

namespace Game::Character {

class Player;

/// The death screen, and the hero's waking at the hospital, the police station or a port.
class PlayerDieManager final : public Component, public Single<PlayerDieManager, IfMissing::Search> {
public:
    static constexpr float DeadEventDelay = 2;       ///< s after the screen before the missions hear of the death
    static constexpr float ClearAroundRadius = 160;  ///< m
    static constexpr int DeadCost = 2000;

    struct UILinks {
        Ref<MenuPanelManager> MenuManager;
        Ref<Animator> DeadPanel;
        Ref<Image> BlackScreen;
        Ref<Label> DeadMessageText;

        static void Describe(Fields<UILinks>& fields);
    };

    /// The ragdoll for one kind of death.
    struct RagdolChanger {
        DamageType LastHitDamageType = DamageType::Instant;
        Ref<SceneObject> ChangedRagdoll;

        static void Describe(Fields<RagdolChanger>& fields);
    };

    UILinks Links;
    float BlackScreenLevel = 1;  ///< the alpha at which the fade to black ends
    float FadeSpeed = 0.1f;      ///< alpha in each frame
    std::string DeadMessage;
    float TextTypingDelay = 0.2f;  ///< real s for each letter; erasing is twice as fast
    float WaitingTime = 1;         ///< real s for which the whole message stays
    bool LostWeaponAfterDead = true;
    Ref<SceneObject> HospitalRessurectPoint;
    Ref<SceneObject> PoliceRessurectPoint;
    std::vector<Ref<SceneObject>> Ports;
    std::vector<RagdolChanger> RagdolChangers;

    bool dieInCar = false;
    // With the game time.
    Event<float> PlayerDiedEvent;
    Event<float> PlayerResurrectEvent;

    static void Describe(Fields<PlayerDieManager>& fields);

    /// None when that kind of death has no ragdoll of its own.
    Ref<SceneObject> GetSpecificRagdoll(DamageType lastDamageType) const;
    void OnPlayerDie();

private:
    void OnCreated() override { ReplaceInstance(); }

    static Player& CurrentPlayer();
    Qwest::DethType TakeCauseOfDeath();
    Routine Die(Qwest::DethType cause);
    Routine FadeTo(float alpha);
    Routine TypeMessage();
    Routine Close();
    void ResetPanel();
    void RessurectPlayer();
    SceneObject& ChooseRespawnPoint(Player& player) const;
    void OfferHelp(bool answer);
    void DefferedMoneyMessage();

    bool deadEventTriggered = false;
    Ref<Animator> prevPanel;
    RoutineId closing = RoutineId::None;
};

}  // namespace Game::Character
