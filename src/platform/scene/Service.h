#pragma once

namespace Platform {

/// A part of the platform that works in every frame. Within a phase, services run in the order in which they were
/// added to the world.
class Service {
public:
    virtual ~Service() = default;

    /// First in the frame.
    virtual void BeginFrame() {}
    /// In each physics step, after OnPhysicsStep.
    virtual void Simulate() {}
    /// After OnFrame, routines and delayed calls.
    virtual void Animate() {}
    /// After OnAfterFrame, whether or not anything is drawn: layout, particles, sound.
    virtual void Settle() {}
    virtual void Draw() {}
    /// Last in the frame, after destruction.
    virtual void EndFrame() {}
};

}  // namespace Platform
