#pragma once

#include <memory>
#include <span>

#include "platform/core/Sole.h"
#include "platform/scene/Component.h"
#include "platform/scene/Service.h"

namespace Platform {

/// Owns every object, and runs the frame.
class World final : public Sole<World> {
public:
    /// A long frame catches up at most this many seconds.
    static constexpr double LongestFrame = 0.1;

    World();
    ~World();

    /// The service must live until Clear has run.
    void Add(Service& service);

    /// One whole frame, `realSeconds` after the last.
    void RunFrame(double realSeconds);

    /// Where the last frame's time went, in seconds of the steady clock.
    struct FrameCost {
        int Steps = 0;
        double Stepping = 0;  ///< physics steps with their hooks
        double Updating = 0;  ///< frame hooks, routines, delayed calls and animation
        double Drawing = 0;   ///< after-frame hooks, settling, drawing and presenting
        double Ending = 0;    ///< end-of-frame routines, destruction, end-of-frame services and scene changes
    };
    const FrameCost& LastFrameCost() const { return lastCost; }

    /// For the service that draws the immediate-mode interface.
    bool HasGuiHooks();
    void RunGuiHooks();

    // Tell the components on all active objects.
    void SendFocus(bool focused);
    void SendPause(bool paused);
    void SendQuit();

    /// The objects at the top of the tree. No game code may run while they are walked.
    std::span<SceneObject* const> Roots() const;
    /// Templates included.
    int ObjectCount() const;

    /// Destroys everything, templates too, and reports the objects that were made meanwhile.
    void Clear();

    // For loading and copying, which build a tree outside the scene and then bring it in.

    SceneObject& CreateDormant(std::string name);
    /// Its hooks run before this returns.
    void BringIn(SceneObject& dormantRoot, Ref<SceneObject> parent);
    /// Brings in the children of a dormant holder, all active before the first hook runs, and discards the holder.
    void BringInChildren(SceneObject& dormantHolder);
    /// Frees a dormant tree at once.
    void Discard(SceneObject& dormantRoot);
    /// Destroys, at once, all that is not kept across scenes. Only between frames' callbacks.
    void UnloadScene();
    void RunPendingStarts();

    /// The inside of the world, for this folder only.
    struct State;
    State& Inside() { return *state; }

private:
    friend class SceneObject;
    friend class Component;

    SceneObject& MakeObject(std::string name);
    void Enlist(Component& component);
    void RunSteps();
    void RunServices(void (Service::*phase)());
    void SendToActive(FunctionRef<void(Component&)> send);

    void DestroyDoomed();
    void DestroyRoots(bool keptToo);
    void BeginEnd(SceneObject& object);
    void BeginEnd(Component& component);
    void FinishEnding();
    void FreeEnded();

    std::unique_ptr<State> state;
    FrameCost lastCost;
};

}  // namespace Platform
