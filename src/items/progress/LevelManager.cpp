/*
 * Turns experience into levels by comparing what PlayerInfoManager holds with the threshold for
 * leaving the current level. The threshold is not saved but worked out again from the level, at
 * creation and on each level-up. AddExperience subtracts thresholds one by one and calls LevelUp
 * for each, which pays the upgrade point and then announces the level.
 */
#include "items/progress/LevelManager.h"

#include "foundation/GameManager.h"
#include "items/progress/PlayerInfoManager.h"
#include "missions/events/GameEventManager.h"

namespace Game {

void LevelManager::Describe(Fields<LevelManager>& fields) {
    fields.Add("ExpForFirstLevel", &LevelManager::ExpForFirstLevel);
    fields.Add("PercenOfExpForNextLevel", &LevelManager::PercenOfExpForNextLevel);
    fields.Watch("ExpForNextLevel", &LevelManager::ExpForNextLevel);
    fields.Method("AddExperience", &LevelManager::AddPlainExperience);
}

void LevelManager::OnCreated() {
    ReplaceInstance();
    ExpForNextLevel = CalculateExpForLvl(PlayerInfoManager::Level(), ExpForFirstLevel);
}

void LevelManager::AddExperience(int exp, bool useVIPmult) {
    // With 1000 experience at level 1 and the default settings, a gain of 1500 makes 2500. That
    // passes 1100 and leaves 1400, which passes 1210 and leaves 190 at level 3, where the
    // threshold is 1331.
    PlayerInfoManager& info = *PlayerInfoManager::Instance();
    info.ChangeInfoValue(PlayerInfoType::Experience, exp, useVIPmult);
    while (PlayerInfoManager::Experience() >= ExpForNextLevel) {
        // At the top level the experience rests exactly on the threshold, and the return ends a
        // loop that would otherwise never get below it.
        if (info.IsReachedMaximumValue(PlayerInfoType::LvL)) return PlayerInfoManager::SetExperience(ExpForNextLevel);
        // The books are right before anyone hears of the level, since a listener may reward it with more experience.
        const int carry = PlayerInfoManager::Experience() - ExpForNextLevel;
        ExpForNextLevel = CalculateExpForLvl(PlayerInfoManager::Level() + 1, ExpForFirstLevel);
        PlayerInfoManager::SetExperience(carry);
        LevelUp();
    }
}

void LevelManager::LevelUp() {
    PlayerInfoManager& info = *PlayerInfoManager::Instance();
    const int level = std::min(PlayerInfoManager::Level() + 1, info.GetMaxValue(PlayerInfoType::LvL));
    // AddExperience has already set this, but LevelUp is public and may be called alone.
    ExpForNextLevel = CalculateExpForLvl(level, ExpForFirstLevel);
    // The point is added before the level changes, so whoever hears of the level can already see
    // it.
    info.ChangeInfoValue(PlayerInfoType::UpgradePoints, 1);
    PlayerInfoManager::SetLevel(level);
    GameEventManager::Instance()->Event().GetLevelEvent(level);
    OnLevelUpAction();
    if (GameManager::ShowDebugs) Log::Info("new lvl: {}", level);
}

// Compound growth, cut to a whole number at every step: from 1000 with a share of 0.1, level 1
// gives 1100 and level 2 gives 1210. Level 0 gives exp unchanged.
int LevelManager::CalculateExpForLvl(int lvl, int exp) const {
    for (; lvl > 0; --lvl)
        exp = TruncateToInt(static_cast<float>(exp) * PercenOfExpForNextLevel + static_cast<float>(exp));
    return exp;
}

}  // namespace Game
