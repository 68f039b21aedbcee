/*
 * Works out a hero's stats from the points saved in the profile and the upgrade table, and sets up
 * his stamina from them. Init copies the points into the table before UpdateStats reads it; the
 * other order would use old points. SaveStat runs Init again on the shared instance, so an upgrade
 * takes effect at once.
 */
#include "items/progress/StatsManager.h"

#include "foundation/profile/BaseProfile.h"

namespace Game {

StatsManager::~StatsManager() {
    // Another hero's manager leaves the pointer alone when it goes.
    if (instance == this) instance = nullptr;
}

void StatsManager::Describe(Fields<StatsManager>& fields) {
    fields.Add("TimeForFullStaminaRegeneration", &StatsManager::TimeForFullStaminaRegeneration);
    fields.Add("stamina", &StatsManager::stamina);
    fields.Add("upgradeValues", &StatsManager::upgradeValues);
}

int StatsManager::GetStat(StatsList name) {
    return BaseProfile::ResolveValue(EnumName(name), 0);
}

void StatsManager::SaveStat(StatsList name, int value) {
    // The key is the bare name of the stat. With no instance, the points wait in the profile for
    // the next Init.
    BaseProfile::StoreValue(value, EnumName(name));
    if (instance) instance->Init();
}

void StatsManager::Init() {
    if (!instance) instance = this;
    UpdateSpentPoints();
    UpdateStats(true);
}

void StatsManager::UpdateSpentPoints() {
    for (StatsMas& entry : upgradeValues->stats) entry.SpentPoints = GetStat(entry.stat);
}

void StatsManager::UpdateStats(bool resetCurrent) {
    const float max = GetPlayerStat(StatsList::Stamina);
    stamina->Setup(resetCurrent ? max : stamina->Current, max);
    // A maximum of 120 over 60 s gives 2 per second. The lower bound of 1 prevents division by
    // zero.
    stamina->RegenPerSecond = stamina->Max / static_cast<float>(std::max(TimeForFullStaminaRegeneration, 1));
}

float StatsManager::GetPlayerStat(StatsList stat) const {
    const StatsMas* entry = upgradeValues->GetStatMas(stat);
    return entry ? entry->ActualValue() : 0;
}

}  // namespace Game
