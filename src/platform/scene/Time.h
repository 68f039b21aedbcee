#pragma once

#include <cstdint>

namespace Platform {

/// The game's clocks, in seconds since launch.
class Time {
public:
    static constexpr float StepLength = 0.02f;

    /// Game time: the step's inside a physics step, and the frame's elsewhere.
    static float Now() { return static_cast<float>(ExactNow()); }
    static double ExactNow() { return state.InStep ? state.StepTime : state.FrameTime; }
    static float Delta() { return state.InStep ? StepLength : state.FrameDelta; }
    static float SinceSceneLoad() { return static_cast<float>(ExactNow() - state.SceneLoadTime); }

    /// Time that neither the scale nor a long frame slows down, as of the start of this frame.
    static float RealNow() { return static_cast<float>(state.RealTime); }
    static double ExactRealNow() { return state.RealTime; }
    static float RealDelta() { return state.RealDelta; }

    /// Game seconds per real second. At 0 there are no physics steps, and frames have a delta of 0.
    static float Scale() { return state.Scale; }
    static void SetScale(float scale) { state.Scale = scale > 0 ? scale : 0; }

    /// Sums of frame lengths are never exact, and 30 frames must still make half a second.
    static constexpr double Tolerance = 1e-6;
    static bool HasReached(double now, double moment) { return now >= moment - Tolerance; }

    static bool InPhysicsStep() { return state.InStep; }
    static std::int64_t FrameCount() { return state.Frames; }
    static std::int64_t StepCount() { return state.Steps; }

private:
    friend class World;

    struct State {
        double FrameTime, StepTime, RealTime, SceneLoadTime;
        float FrameDelta, RealDelta, Scale;
        std::int64_t Frames, Steps;
        bool InStep;
    };
    static inline State state{.Scale = 1};
};

}  // namespace Platform
