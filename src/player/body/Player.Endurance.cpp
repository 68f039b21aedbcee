// What wears the hero out: effort, water and thin air, and the sounds and warnings that go with them.

#include "player/body/Player.h"
#include "city/audio/SoundManager.h"
#include "interface/hud/DangerIndicator.h"
#include "items/displays/StatBar.h"
#include "items/progress/StatsManager.h"
#include "platform/audio/AudioSource.h"
#include "player/locomotion/AnimationController.h"
#include "player/sensors/SurfaceSensor.h"
#include "weapons/effects/VisualEffectsManager.h"

namespace Game::Character {
namespace {

constexpr float RestingForwardAmount = 0.5f;  ///< stamina returns only below it
constexpr float LowStaminaShare = 0.15f;

/// m. The pull brings a swimmer to the very depth at which swimming begins, where rounding alone would end it.
constexpr float SwimDepthSlack = 0.03f;

constexpr float WindPitchByHeight = 0.75f;
constexpr float LowestWindPitch = 0.3f;  ///< slower, it is only a rumble

float GameSoundVolume() {
    const SoundManager& sound = *SoundManager::Instance();
    return sound.GameSoundMuted() ? 0 : sound.GetSoundValue();
}

}  // namespace

void Player::ProceedStamina() {
    CharacterStat& stamina = *stats->stamina;
    const float forward = animController->GetForwardAmount();
    staminaRefillDelay -= Time::Delta();
    // This looks at the sprint button before the sprint may be refused below, so holding it keeps
    // stamina from returning even when he is too tired to run.
    const bool rests = !inputs.sprint && !inputs.jump && forward < RestingForwardAmount && !IsSwiming;
    if (rests && staminaRefillDelay <= 0) stamina.DoFixedUpdate();
    // SetAmount is given a change here, not a new level, hence the minus sign.
    if (IsSwiming) stamina.SetAmount(-StaminaPerSwim * Time::Delta());

    // Before the sprint may be refused: he pants for as long as he is urged on.
    WarnOfLowStamina();

    const float sprintCost = IsFlying() ? StaminaPerFlySprint : StaminaPerSprint;
    // The cost is per second, and a whole second's worth must be left although only one step's
    // share is spent. At a cost of 10, a stamina of 9.9 refuses the sprint, while 10 allows it and
    // a step of 0.02 s takes 0.2.
    if (inputs.sprint && sprintCost > stamina.Current) {
        inputs.sprint = false;
        if (stamina.StatDisplay) stamina.StatDisplay->OnChanged(sprintCost);
    }
    if (!inputs.sprint) return;
    // Pressing sprint costs nothing until he really moves forward. The full forward input below is
    // what sets him going, even with the stick at rest.
    if (forward > 0) SpendStamina(sprintCost * Time::Delta());
    inputs.moveInput.y = 1;
}

void Player::SpendStamina(float amount) {
    stats->stamina->SetAmount(-amount);
    // Each expense restarts the wait, so stamina returns only once this long has passed without
    // another.
    staminaRefillDelay = StaminaRefillDelayTimeout;
}

void Player::WarnOfLowStamina() {
    const CharacterStat& stamina = *stats->stamina;
    const bool strains = stamina.Current < stamina.Max * LowStaminaShare && (inputs.sprint || inputs.jump);
    // The source is touched only when straining and playing disagree; calling Play in each step
    // would keep starting the sound again.
    if (StaminaAduioSource && strains != StaminaAduioSource->IsPlaying()) {
        strains ? StaminaAduioSource->Play() : StaminaAduioSource->Stop();
    }
    if (!strains || !stamina.StatDisplay) return;
    if (const Ref<StatBar> bar = stamina.StatDisplay->Get<StatBar>()) bar->Blink(bar->BarColor);
}

bool Player::ToHighToFly() const {
    return IsFlying() && Position().y > animController->MaxHigh;
}

void Player::FaceDangers() {
    if (ToHighToFly()) OnHit({.Damage = animController->OverHighDamagePerTic * Time::Delta()});
    // Swimming is settled before drowning, which depends on it, and the banner and the effect come
    // after both so that they show this step's result.
    IsSwiming = CheckSwiming();
    IsDrowning = CheckDrowning();
    UpdateDangerBanner();
    UpdateSwimEffect();
}

bool Player::CheckSwiming() {
    if (!IsInWater || IsFlying() || IsTransformer) return false;
    const float depth = animController->SurfaceSensor->CurrWaterSurfaceHeight() - Position().y;
    // With an offset of -1.6 m he starts to swim deeper than 1.6 m and goes on until the depth is
    // 1.57 m or less. The gap keeps him from flickering between the two states at the edge.
    if (depth <= std::abs(SwimOffset) - (IsSwiming ? SwimDepthSlack : 0)) return false;
    // More than a test: it also moves the body toward its swimming height and puts weapons away,
    // so it belongs in the step once.
    Swim();
    return true;
}

bool Player::CheckDrowning() {
    // A transformer does not swim and drowns in any water it stands in; others drown only when
    // their stamina is used up while swimming.
    const bool sinks = IsTransformer || (IsSwiming && stats->stamina->Current <= 0);
    if (!sinks || IsFlying() || !animController->SurfaceSensor->InWater()) return false;
    OnHit({.Type = DamageType::Water, .Damage = DamagePerDrow * Time::Delta()});
    return true;
}

void Player::UpdateDangerBanner() {
    // Without a search, which would be repeated in every step of a scene that has no banner.
    const Ref<DangerIndicator> banner = DangerIndicator::IfAny();
    if (!banner) return;
    if (ToHighToFly()) {
        banner->Activate("You are too hight! Come down!");
    } else if (IsDrowning) {
        banner->Activate("You are drowning!");
    } else if (banner->IsActive()) {
        banner->Deactivate();
    }
}

void Player::UpdateSwimEffect() {
    const SurfaceSensor& sensor = *animController->SurfaceSensor;
    // Flying over water stirs it as well, which is why the effect is placed at the height of the
    // surface and not at the body.
    const bool stirs = IsLive() && (IsInWater || (IsFlying() && sensor.AboveWater()));
    if (!stirs) return StopSwimEffect();
    if (const auto effects = Effects::VisualEffectsManager::IfAny()) {
        effects->PlayEffect(SwimEffect, Object(), WithY(Position(), sensor.CurrWaterSurfaceHeight()),
                            Flat(Object().Forward()));
        stirsWater = true;
    }
}

void Player::StopSwimEffect() {
    // The flag is cleared as it is read, so the effect is stopped once and not in each dry step.
    if (!std::exchange(stirsWater, false)) return;
    if (const auto effects = Effects::VisualEffectsManager::IfAny()) {
        effects->StopEffect(SwimEffect, Object());
    }
}

void Player::Footsteps() {
    if (animController->IsObstacleClimbing()) return;
    if (IsFlying()) return PlayFlightSound();
    // Wind and footsteps share one source. On the first step after flight the wind is stopped and
    // its pitch and volume are undone, or the footsteps would inherit them.
    if (std::exchange(flyingSound, false)) {
        AudioSource->Stop();
        AudioSource->Pitch = 1;
        AudioSource->Volume = GameSoundVolume();
    }
    Human::Footsteps();
}

void Player::PlayFlightSound() {
    if (FlySounds.empty()) return;
    // The exchange stands first so that the flag is set in either case. A sound is picked when
    // flight begins and again when the last one has run out.
    if (!std::exchange(flyingSound, true) || !AudioSource->IsPlaying()) {
        AudioSource->Clip = soundChance.Pick(FlySounds);
        AudioSource->Play();
    }
    const float height = Position().y / animController->MaxHigh, speed = MovementAmount();
    // Full speed at half of MaxHigh gives 1 + 0.75 * 0.25, about 1.19. Hovering there gives about
    // 0.19, which is raised to 0.3, at a quarter of the game's volume.
    AudioSource->Pitch = std::max(speed + WindPitchByHeight * height * height, LowestWindPitch);
    AudioSource->Volume = Clamp01(speed + height * height) * GameSoundVolume();
}

}  // namespace Game::Character
