#pragma once

#include "foundation/Game.h"

namespace Game {

/// The callbacks that undo one pooled object's links, just before it next goes back.
class PoolEventProcessor {
public:
    using PoolEvent = Callback<SceneObject&>;

    /// The same method on the same target is kept once.
    void AddBeforeReturnToPoolEvent(PoolEvent event) {
        if (std::ranges::find(events, event) == events.end()) events.push_back(std::move(event));
    }

    /// The last one added runs first. An error in one is logged, and the rest still run.
    void InvokeBeforeReturnToPoolEvents(SceneObject& poolingObject) {
        for (size_t i = events.size(); i-- > 0;) {
            const PoolEvent event = std::move(events[i]);
            Guarded(event.Owner(), [&] { event(poolingObject); });
        }
    }

    void Clear() { events.clear(); }

private:
    std::vector<PoolEvent> events;
};

}  // namespace Game
