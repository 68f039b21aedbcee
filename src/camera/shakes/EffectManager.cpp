/*
 * Holds the list of shakes and passes the frame on to those that play. Effects get here by Create
 * or by their own OnStart, and both go through Adopt, so that whichever comes second finds the
 * work done.
 */
#include "camera/shakes/EffectManager.h"

#include "camera/shakes/Shakes.h"

namespace Game::Character {

void EffectManager::OnCreated() {
    ReplaceInstance();
}

Ref<CameraEffect> EffectManager::Create(CameraEffects::Type effectType) {
    using Kind = CameraEffects::Type;
    switch (effectType) {
        case Kind::Explosion: return Create<ExplosionCFX>();
        case Kind::Stomp: return Create<Stomp>();
        case Kind::Earthquake: return Create<Earthquake>();
        case Kind::Yes: return Create<Yes>();
        case Kind::No: return Create<No>();
        case Kind::FireKick: return Create<FireKick>();
        case Kind::SprintShake: return Create<SprintShake>();
    }
    return nullptr;
}

void EffectManager::Adopt(CameraEffect& effect) {
    // An effect counts as initialised once it has its view. Without this test it would be listed
    // twice and advance twice a frame.
    if (effect.IsInitialised()) return;
    Register(&effect);
    effect.Init();
}

void EffectManager::Register(Ref<CameraEffect> effect) {
    effects.push_back(effect);
}

void EffectManager::Delete(Ref<CameraEffect> effect) {
    std::erase(effects, effect);
}

void EffectManager::StopAll() {
    for (const Ref<CameraEffect>& effect : effects) {
        if (effect) effect->Stop();
    }
}

void EffectManager::PostUpdate() {
    // An effect must not register or delete one from its update, since that changes the vector
    // under this loop.
    for (const Ref<CameraEffect>& effect : effects) {
        if (effect && effect->Playing()) effect->PostUpdate();
    }
}

}  // namespace Game::Character
