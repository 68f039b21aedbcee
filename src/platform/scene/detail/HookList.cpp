/*
 * Keeps one hook's components sorted by Id. Add only queues them in arrivals, so a hook that
 * enlists others does not disturb the walk in Run; the queue is merged before the next one.
 */
#include "platform/scene/detail/HookList.h"

namespace Platform {

void HookList::Add(Component& component) {
    if (!component.hooks.Has(hook) || component.listed.Has(hook)) return;
    component.listed.Set(hook);
    arrivals.push_back(&component);
}

void HookList::Run() {
    MergeArrivals();
    bool anyIdle = false;
    for (Component* component : entries) {
        if (component->live) {
            Guarded(component, [&] { (component->*method)(); });
        } else {
            anyIdle = true;
        }
    }
    if (anyIdle) DropIdle();
}

bool HookList::HasAnyLive() {
    DropIdle();
    return !entries.empty();
}

void HookList::DropIdle() {
    MergeArrivals();
    std::erase_if(entries, [&](Component* component) {
        // Clearing the flag of a component that is dropped lets Add take it again once it is live.
        component->listed.Set(hook, component->live);
        return !component->live;
    });
}

void HookList::MergeArrivals() {
    if (arrivals.empty()) return;
    std::ranges::sort(arrivals, {}, &Component::Id);
    // From the back and in place: std::inplace_merge would allocate.
    size_t old = entries.size();
    entries.resize(old + arrivals.size());
    // Stops when arrivals is empty, since the remaining old entries already stand in place:
    // merging 3 into 2, 5 moves 5, writes 3 and leaves 2.
    for (size_t place = entries.size(); !arrivals.empty();) {
        if (old > 0 && entries[old - 1]->Id() > arrivals.back()->Id()) {
            entries[--place] = entries[--old];
        } else {
            entries[--place] = arrivals.back();
            arrivals.pop_back();
        }
    }
}

}  // namespace Platform
