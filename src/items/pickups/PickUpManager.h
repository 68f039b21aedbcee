#pragma once

#include "foundation/Single.h"

namespace Game {

/// What lies about to be picked up.
class PickUpManager final : public Component, public Single<PickUpManager, IfMissing::Search> {
public:
    static constexpr std::string_view UniquePickupCollectedSubstring = "uniquePcikup";
    static constexpr std::string_view UniqueResetablePickupsArrayName = "UniqueResetablePickups";

    /// Puts back the unique pickups that were taken, apart from collectibles.
    static void ResetUniquePickups();
};

}  // namespace Game
