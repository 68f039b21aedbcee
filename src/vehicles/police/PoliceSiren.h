#pragma once

#include "foundation/Game.h"
#include "foundation/pool/IInitable.h"
#include "foundation/scheduling/SlowUpdateProc.h"

namespace Platform {
class AudioClip;
class AudioSource;
}  // namespace Platform

namespace Game::Vehicle {

class DummyDriver;

/// The light bar, the map's mark and the wail of a police car, for as long as its officer sits at the wheel.
class PoliceSiren final : public Component, public IInitable {
public:
    static constexpr int ChangeMarkerWaitingFrame = 15;  ///< frames between the map mark's colours
    static constexpr float DriverSeatedDelay = 0.2f;     ///< s after the car is taken, when the traffic has seated him

    Ref<SceneObject> BlueLight;
    Ref<SceneObject> RedLight;
    Ref<SceneObject> BlueMark;  ///< on the map
    Ref<SceneObject> RedMark;
    float ChangeLightTime = 0.5f;  ///< s between the lights' colours
    Ref<AudioSource> SirenAudioSource;
    Asset<AudioClip> SirenSound;

    static void Describe(Fields<PoliceSiren>& fields);

    void Init() override;
    /// Dark and silent; also once the officer has got out.
    void DeInit() override;
    /// Sounds while the driver who sits in the car now stays there.
    void InitDummyDriver();

private:
    void OnCreated() override { DeInit(); }
    void OnPhysicsStep() override;
    void Blink();
    Routine BlinkMarks();

    bool working = false;
    bool activeRedLight = false;
    bool activeRedMark = false;
    Ref<DummyDriver> currentDummyDriver;
    SlowUpdateProc slowUpdateProc{this, &PoliceSiren::Blink, 0.5f};
};

}  // namespace Game::Vehicle
