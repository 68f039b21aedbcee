#pragma once

#include "camera/shakes/CameraEffect.h"
#include "foundation/Single.h"

namespace Game::Character {

/// Keeps the camera's shakes, one of each class, and advances those that are playing.
class EffectManager final : public Component, public Single<EffectManager, IfMissing::None> {
public:
    /// The effect of that class on the manager's object; one with default values is added if there is none.
    template <class T>
    Ref<T> Create() {
        T& effect = Object().GetOrAdd<T>();
        Adopt(effect);
        return &effect;
    }
    Ref<CameraEffect> Create(CameraEffects::Type effectType);

    /// Registers and initialises an effect, unless that has been done.
    void Adopt(CameraEffect& effect);
    void Register(Ref<CameraEffect> effect);
    void Delete(Ref<CameraEffect> effect);
    void StopAll();

    /// The camera manager calls this once the camera has its pose for the frame.
    void PostUpdate();

private:
    void OnCreated() override;

    std::vector<Ref<CameraEffect>> effects;
};

}  // namespace Game::Character
