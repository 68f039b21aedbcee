#pragma once

#include "foundation/Single.h"

namespace Game {

/// Turns experience into levels, and each level into an upgrade point.
class LevelManager final : public Component, public Single<LevelManager, IfMissing::None> {
public:
    int ExpForFirstLevel = 1000;
    float PercenOfExpForNextLevel = 0.1f;  ///< the share by which each level is dearer than the last
    int ExpForNextLevel = 0;               ///< what it takes to leave the current level
    Event<> OnLevelUpAction;

    static void Describe(Fields<LevelManager>& fields);

    /// Experience counts within the level, and a large gain may climb several.
    void AddExperience(int exp, bool useVIPmult = false);
    /// Leaves the experience as it is.
    void LevelUp();
    int CalculateExpForLvl(int lvl, int exp) const;

private:
    void OnCreated() override;
    void AddPlainExperience(int exp) { AddExperience(exp); }
};

}  // namespace Game
