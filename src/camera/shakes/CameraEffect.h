#pragma once

#include "foundation/Game.h"

namespace Game::Character {

namespace CameraEffects {
enum class Type { Explosion, Stomp, Earthquake, Yes, No, FireKick, SprintShake };
}

/// A short disturbance of the camera, on top of the pose that its mode has given it.
class CameraEffect : public Component {
public:
    enum class FadeState { FadeIn, Full, FadeOut };

    bool Loop = false;
    float Length = 1;  ///< s; without one there is no effect
    float FadeIn = 0.5f;
    float FadeOut = 0.5f;

    static void Describe(Fields<CameraEffect>& fields);

    void Play();
    void Stop();
    bool Playing() const { return playing; }
    /// Takes it off the manager's list.
    void Delete();

    // For the manager.
    void Init();
    bool IsInitialised() const { return static_cast<bool>(view); }
    void PostUpdate();

protected:
    virtual void OnPlay() {}
    virtual void OnStop() {}
    virtual void OnUpdate() {}

    /// How much of `value` is left by the fade that is running.
    float Faded(float value) const;
    /// Turns the camera by these degrees of pitch, yaw and roll, in place of those of the frame before.
    void Turn(Vec3 offset);

    Ref<SceneObject> view;  ///< the camera's object
    float timeout = 0;      ///< s since it began, at most the length
    float fadeInNormalized = 0, fadeOutNormalized = 0;
    FadeState fadeState = FadeState::Full;

private:
    void OnStart() override;

    Vec3 diff;  ///< the last turn
    bool playing = false;
};

}  // namespace Game::Character
