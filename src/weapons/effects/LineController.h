#pragma once

#include "foundation/scheduling/SlowUpdateProc.h"

namespace Platform {
class LineRenderer;
}

namespace Game::Effects {

/// Draws one beam, and draws it again with fresh kinks several times a second.
class LineController final : public Component {
public:
    Ref<LineRenderer> Renderer;  ///< found on its object
    float Length = 10;           ///< m, when a call gives none
    float SegmentLength = -1;    ///< m; 0 or less for one segment
    bool Looping = false;        ///< a play goes on until it is stopped
    float PlayDuration = 0;      ///< s; 0 for one update
    float UpdateRate = 20;       ///< per second
    // Metres by which the end, and each point on the way, is pushed sideways.
    bool UseEndPointFault = false;
    float EndPointMinFault = 0, EndPointMaxFault = 0;
    bool UseSegmentFault = false;
    float SegmentMinFault = 0, SegmentMaxFault = 0;

    static void Describe(Fields<LineController>& fields);

    bool IsPlaying() const { return isPlaying; }
    bool IsLocal() const;

    /// Draws at once, for one update. Without arguments, along its own z axis.
    void Emit(Vec3 fromPosition, Vec3 direction, float incLength);
    void Emit();
    /// Draws from the next update on.
    void Play(Vec3 fromPosition, Vec3 direction, float incLength);
    void Play();
    void Stop();
    void Clear();

private:
    void OnCreated() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnDisabled() override { Stop(); }

    void Aim(Vec3 fromPosition, Vec3 direction, float incLength);
    void SlowUpdate();
    void CreateLine();
    Vec3 GetRandomSlideVector(float minFault, float maxFault);

    SlowUpdateProc slowUpdateProc{this, &LineController::SlowUpdate, 1};
    RandomStream chance{static_cast<std::uint64_t>(Id())};
    float timeToStop = Infinity;  ///< s of game time
    bool isPlaying = false;
    Vec3 lastFromPosition, lastDirection;  ///< in the renderer's space
    float lastLength = 0;
};

}  // namespace Game::Effects
