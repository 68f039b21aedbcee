/*
 * Keeps the player's standing with each faction and the table of relations between NPC factions,
 * and turns crimes into police hostility. A crime lowers the standing with the police and their
 * friends; a slow periodic update raises it again once enough time has passed without another.
 * Changes to the police standing go through ChangePlayerRelations, which also refreshes the
 * sliders. Saved standings are loaded first at creation, and defaults fill the gaps.
 */
#include "npc/factions/FactionsManager.h"

#include "foundation/pool/PoolManager.h"
#include "foundation/profile/BaseProfile.h"

namespace Game {
namespace {

// The hostile threshold turned positive: 10 points, the full length of the points slider. At 2
// points a star, the star slider runs to 5.
constexpr float MostPoints = -PlayerRelations::HostileRelationsTreshold;

bool IsSaved(Faction faction) {
    return faction != Faction::Police && faction != Faction::Civilian;
}

}  // namespace

void FactionsManager::Describe(Fields<FactionsManager>& fields) {
    fields.Add("PlayerDefaultRelations", &FactionsManager::PlayerDefaultRelations);
    fields.Add("NpcRelationsList", &FactionsManager::NpcRelationsList);
    fields.Add("CopRelationSlider", &FactionsManager::CopRelationSlider);
    fields.Add("CopRelationSubSlider", &FactionsManager::CopRelationSubSlider);
    fields.Watch("playerRelations", [](const FactionsManager& self) {
        OrderedMap<Faction, float> values;
        for (const auto& [faction, value] : self.playerRelationsList) values[faction] = value;
        return values;
    });
    fields.Method("CommitedACrime", &FactionsManager::CommitedACrime);
}

void FactionsManager::OnCreated() {
    ReplaceInstance();
    const auto prepare = [](Ref<Slider> slider, float most) {
        if (!slider) return;
        slider->SetRange(0, most);
        slider->SetValue(0);
    };
    prepare(CopRelationSubSlider, MostPoints);
    prepare(CopRelationSlider, MostPoints / PlayerRelations::OneStarWeight);
    // The order matters: a successful load clears the list, which would wipe defaults added before
    // it.
    LoadPlayerRelations();
    LoadDefaultFactionsValues();
}

Relations FactionsManager::GetRelations(Faction entityFaction, Faction targetFaction) {
    // Tested before equality, so two entities of NoneFaction are neutral to each other and not
    // friends.
    if (entityFaction == Faction::NoneFaction || targetFaction == Faction::NoneFaction) return Relations::Neutral;
    if (entityFaction == targetFaction) return Relations::Friendly;
    if (entityFaction == Faction::Player) return GetPlayerRelations(targetFaction);
    if (targetFaction == Faction::Player) return GetPlayerRelations(entityFaction);
    return GetNpcRelations(entityFaction, targetFaction);
}

// Adds a standing of 0 for a faction not met before, so even a query may grow the list. The
// reference holds only until the next insertion, which can move the elements.
PlayerRelations& FactionsManager::FindPlayerRelations(Faction faction) {
    const auto found = std::ranges::find(playerRelationsList, faction, &PlayerRelations::NpcFaction);
    return found == playerRelationsList.end() ? playerRelationsList.emplace_back(faction) : *found;
}

Relations FactionsManager::GetNpcRelations(Faction firstFac, Faction secondFac) {
    for (const auto& [first, second, relations] : NpcRelationsList) {
        // Sorting both pairs makes the order irrelevant: a row of Police and Civilian also answers
        // for Civilian and Police. If a pair is listed twice, the first row wins.
        if (std::minmax(first, second) == std::minmax(firstFac, secondFac)) return relations;
    }
    // An unlisted pair gets a Neutral row, so a query may grow NpcRelationsList and must not run
    // while that list is being walked.
    return NpcRelationsList.emplace_back(firstFac, secondFac).TheirRelations;
}

void FactionsManager::ChangePlayerRelations(Faction faction, float value) {
    FindPlayerRelations(faction).ChangeRelationValue(value);
    if (faction == Faction::Police) UpdateCopRelationSlider();
}

void FactionsManager::ChangePlayerRelations(Faction faction, Relations newRelations) {
    FindPlayerRelations(faction).SetCurrentRelations(newRelations);
    if (faction == Faction::Police) UpdateCopRelationSlider();
}

void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, float amount) {
    ForEachFriendOf(rootFaction, [&](Faction faction) { ChangePlayerRelations(faction, amount); });
}

void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, Relations newRelations) {
    ForEachFriendOf(rootFaction, [&](Faction faction) { ChangePlayerRelations(faction, newRelations); });
}

// The callback must not add rows to NpcRelationsList, as that could invalidate this loop. The
// callers here change only the player's list.
void FactionsManager::ForEachFriendOf(Faction rootFaction, FunctionRef<void(Faction)> visit) const {
    for (const auto& [first, second, relations] : NpcRelationsList) {
        // Skips rows where neither side is the root faction, and rows where both are. For Police,
        // a friendly row of Civilian and Police visits Civilian.
        if (relations != Relations::Friendly || (first == rootFaction) == (second == rootFaction)) continue;
        const Faction other = first == rootFaction ? second : first;
        if (other != Faction::NoneFaction) visit(other);
    }
}

void FactionsManager::ChangePoliceAndFriends(float amount) {
    ChangePlayerRelations(Faction::Police, amount);
    ChangeFriendlyFactionsRelation(Faction::Police, amount);
}

void FactionsManager::CommitedACrime() {
    // Ten crimes from 0 reach -10, where the police turn hostile and further crimes cost nothing
    // more, for their friends as well. The time is renewed regardless, so each crime restarts the
    // wait before cooling down.
    if (GetPlayerRelations(Faction::Police) != Relations::Hostile) ChangePoliceAndFriends(-1);
    lastCrimeTime = Time::Now();
}

void FactionsManager::PlayerAttackHuman(HitEntity& victim) {
    if (std::ranges::count(victimsList, Ref(&victim))) return;
    if (GetNpcRelations(victim.Faction, Faction::Police) != Relations::Friendly) return;
    victimsList.emplace_back(victim);
    CommitedACrime();
    // Pooled objects are used again, so the victim is forgotten on its return; otherwise its next
    // life could be attacked without a crime.
    PoolManager::Instance()->AddBeforeReturnEvent(victim, {this, &FactionsManager::ForgetVictim});
}

void FactionsManager::ForgetVictim(SceneObject& pooled) {
    std::erase_if(victimsList, [&](const Ref<HitEntity>& victim) { return !victim || &victim->Object() == &pooled; });
}

void FactionsManager::SlowUpdate() {
    const bool forgotten = Time::Now() > lastCrimeTime + PolliceAttentionTime;
    // The police standing alone decides when warming stops, and their friends gain the same amount
    // until then. From -10, the first step to -9.5 already ends hostility, and 20 steps reach 0.
    if (forgotten && GetPlayerRelationsValue(Faction::Police) < 0) ChangePoliceAndFriends(PoliceRelationWarmingValue);
}

void FactionsManager::UpdateCopRelationSlider() {
    const float points = std::abs(GetPlayerRelationsValue(Faction::Police));
    if (CopRelationSubSlider) CopRelationSubSlider->SetValue(points);
    // Only full stars count: a standing of -5 shows 5 points, and 5 / 2 = 2.5 is cut to 2 stars.
    if (CopRelationSlider) CopRelationSlider->SetValue(std::trunc(points / PlayerRelations::OneStarWeight));
}

void FactionsManager::SavePlayerRelations() const {
    std::vector<int> factions;
    std::vector<float> values;
    // The two arrays are matched by index, so both pushes belong together. Factions are stored as
    // numbers, so changing the enum's values would give old saves to other factions.
    for (const auto& [faction, value] : playerRelationsList) {
        if (!IsSaved(faction)) continue;
        factions.push_back(static_cast<int>(faction));
        values.push_back(value);
    }
    BaseProfile::StoreArray(factions, PlayerRelationsFactionsArrayName);
    BaseProfile::StoreArray(values, PlayerRelationsValuesArrayName);
}

void FactionsManager::LoadPlayerRelations() {
    const std::vector factions = BaseProfile::ResolveArray<int>(PlayerRelationsFactionsArrayName);
    const std::vector values = BaseProfile::ResolveArray<float>(PlayerRelationsValuesArrayName);
    // In a damaged pair of arrays there is no telling which value is whose.
    if (factions.empty() || factions.size() != values.size()) return;
    playerRelationsList.clear();
    for (size_t i = 0; i < factions.size(); ++i) {
        const auto faction = static_cast<Faction>(factions[i]);
        // Filtered on loading too, so a stored police or civilian entry is ignored and the default
        // applies.
        if (IsSaved(faction)) playerRelationsList.push_back({faction, values[i]});
    }
}

void FactionsManager::LoadDefaultFactionsValues() {
    for (const PlayerRelations& entry : PlayerDefaultRelations) {
        // A loaded standing wins over the default, and of two defaults for one faction the first
        // is kept.
        const bool known = std::ranges::count(playerRelationsList, entry.NpcFaction, &PlayerRelations::NpcFaction) > 0;
        if (!known) playerRelationsList.push_back(entry);
    }
}

void FactionsManager::ClearPlayerRelations() {
    BaseProfile::ClearArray(PlayerRelationsFactionsArrayName);
    BaseProfile::ClearArray(PlayerRelationsValuesArrayName);
}

}  // namespace Game
