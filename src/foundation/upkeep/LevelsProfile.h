/*
 * Stores the stars and the availability of each level as two separate entries in the profile,
 * under keys built from the level number.
 */
#pragma once

#include "foundation/profile/BaseProfile.h"

namespace Game {

struct LevelInfo {
    int StarsCount = 0;
    bool IsAvailable = false;
};

/// What is saved about each level of the level select.
class LevelsProfile {
public:
    // Part of the stored key, spelling included: a changed letter would no longer find existing
    // saves.
    static constexpr std::string_view LevelInfo_isAvaiable = "LevelInfo.isAvaiable";
    static constexpr std::string_view LevelInfo_StarsCount = "LevelInfo.StarsCount";

    static std::string GetLevelId(int level, std::string_view parameter) {
        // Level 3 with LevelInfo_StarsCount gives "LevelInfo_3_LevelInfo.StarsCount".
        return fmt::format("LevelInfo_{}_{}", level, parameter);
    }

    static LevelInfo GetLevelInfo(int level) {
        LevelInfo info;
        info.IsAvailable = BaseProfile::ResolveValue(GetLevelId(level, LevelInfo_isAvaiable), false);
        info.StarsCount = BaseProfile::ResolveValue(GetLevelId(level, LevelInfo_StarsCount), 0);
        return info;
    }

    static void SetLevelInfo(int level, const LevelInfo& info) {
        BaseProfile::StoreValue(info.IsAvailable, GetLevelId(level, LevelInfo_isAvaiable));
        BaseProfile::StoreValue(info.StarsCount, GetLevelId(level, LevelInfo_StarsCount));
    }
};

}  // namespace Game
