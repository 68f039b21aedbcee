#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// The components that want one per-frame hook, in the order of their creation. Nothing is removed when a component
/// is switched off; the next walk notices and closes the gap. So a walk can never break, and switching is free.
class HookList {
public:
    HookList(Hook hook, void (Component::*method)()) : hook(hook), method(method) {}

    /// Does nothing for a component that does not want the hook, or is listed already.
    void Add(Component& component);
    void Run();
    bool HasAnyLive();
    /// Must run before a listed component is freed.
    void DropIdle();

private:
    void MergeArrivals();

    Hook hook;
    void (Component::*method)();
    std::vector<Component*> entries;
    std::vector<Component*> arrivals;
};

}  // namespace Platform
