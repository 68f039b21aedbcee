#pragma once

#include "foundation/Game.h"

namespace Game::Weapons {

/// The components that are inside a trigger, in the order of their entry. Whatever is switched off sends no exit, so
/// each is remembered only until its object is next deactivated: a pooled thing comes back somewhere else.
template <class T>
class Visitors {
public:
    /// One that is listed already keeps its place.
    void Add(T& visitor) {
        DropGone();
        if (std::ranges::count(visits, Ref(&visitor), &Visit::Who)) return;
        visits.push_back({visitor, visitor.Object().Deactivations()});
    }

    void Remove(T& visitor) {
        std::erase_if(visits, [&](const Visit& visit) { return visit.Who == &visitor; });
    }

    void Clear() { visits.clear(); }

    /// A copy, which stays good whatever is done to those in it.
    std::vector<Ref<T>> Present() {
        DropGone();
        std::vector<Ref<T>> present;
        for (const Visit& visit : visits) present.push_back(visit.Who);
        return present;
    }

private:
    struct Visit {
        Ref<T> Who;
        int Deactivations = 0;  ///< of its object, when it entered
    };

    void DropGone() {
        std::erase_if(visits, [](const Visit& visit) {
            return !visit.Who || visit.Who->Object().Deactivations() != visit.Deactivations;
        });
    }

    std::vector<Visit> visits;
};

}  // namespace Game::Weapons
