#pragma once

#include "foundation/Game.h"

namespace Game {

/// The collectibles of one kind: how many the city holds, and how many the player has found.
class CollectionPickupCounter {
public:
    /// With (collected, total).
    Event<int, int> OnCounterChange;

    int TotalCount() const { return totalCount; }
    int CollectedCount() const { return collectedCount; }

    // Each write tells the listeners, even when the value stays the same.
    void SetTotalCount(int value) {
        totalCount = value;
        OnCounterChange(collectedCount, totalCount);
    }
    void SetCollectedCount(int value) {
        collectedCount = value;
        OnCounterChange(collectedCount, totalCount);
    }

private:
    int totalCount = 0;
    int collectedCount = 0;
};

}  // namespace Game
