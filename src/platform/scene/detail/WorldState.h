#pragma once

#include "platform/scene/World.h"
#include "platform/scene/detail/DelayedCalls.h"
#include "platform/scene/detail/HookList.h"
#include "platform/scene/detail/Routines.h"
#include "platform/scene/detail/Smoothing.h"

namespace Platform {

struct World::State {
    std::vector<Service*> Services;

    std::vector<std::unique_ptr<SceneObject>> Objects;
    std::vector<SceneObject*> Roots;
    /// So that a search of the scene costs by the number of types and of matches, not of objects.
    OrderedMap<const TypeInfo*, std::vector<Component*>> ComponentsByType;

    std::vector<Ref<Component>> PendingStarts;
    HookList StepHooks{Hook::PhysicsStep, &Component::OnPhysicsStep};
    HookList FrameHooks{Hook::Frame, &Component::OnFrame};
    HookList AfterFrameHooks{Hook::AfterFrame, &Component::OnAfterFrame};
    HookList GuiHooks{Hook::Gui, &Component::OnGui};
    /// The components whose objects have just been switched. Nested switches stack theirs on top.
    std::vector<Component*> Switched;

    Platform::Routines Routines;
    Platform::DelayedCalls DelayedCalls;
    Platform::Smoothing Smoothing;

    // Asked to go, and then on their way out.
    std::vector<Ref<SceneObject>> DoomedObjects;
    std::vector<Ref<Component>> DoomedComponents;
    std::vector<SceneObject*> EndingObjects;
    std::vector<Component*> EndingComponents;

    std::array<HookList*, 4> HookLists() { return {&StepHooks, &FrameHooks, &AfterFrameHooks, &GuiHooks}; }
};

inline World::State& WorldState() {
    return World::Current().Inside();
}

}  // namespace Platform
