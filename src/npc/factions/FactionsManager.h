#pragma once

#include "foundation/Single.h"

namespace Game {

/// Who is whose friend.
class FactionsManager final : public Component, public Single<FactionsManager> {
public:
    static constexpr std::string_view RelationsFactionsKey = "PlayerRelationsFactions";
    static constexpr std::string_view RelationsValuesKey = "PlayerRelationsValues";

    /// The stored relations only: those in play stay as they are.
    static void ClearPlayerRelations();
};

}  // namespace Game
