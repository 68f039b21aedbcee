/*
 * Holds the point scale behind the player's standing with a faction, and the rows that relate two
 * NPC factions. FactionsManager keeps lists of both and does the searching; these types only store
 * and convert values.
 */
#pragma once

#include "foundation/Game.h"
#include "player/entity/Faction.h"

namespace Game {

/// The player's standing with one faction.
struct PlayerRelations {
    // The two thresholds must stay mirrored, since the manager divides by the friendly one to get
    // -1 at hostility.
    static constexpr float HostileRelationsTreshold = -10;
    static constexpr float FriendlyRelationsTreshold = 10;
    static constexpr float OneStarWeight = 2;  ///< relation points for each wanted star

    // The field order is relied on by brace initialisation and structured bindings in the manager.
    Faction NpcFaction = Faction::NoneFaction;
    float RelationValue = 0;  ///< negative is bad

    static void Describe(Fields<PlayerRelations>& fields) {
        fields.Add("NpcFaction", &PlayerRelations::NpcFaction);
        fields.Add("RelationValue", &PlayerRelations::RelationValue);
    }

    // Both limits are inclusive: -10 is Hostile, -9.5 Neutral and 10 Friendly.
    Relations CurrentRelations() const {
        if (RelationValue <= HostileRelationsTreshold) return Relations::Hostile;
        return RelationValue >= FriendlyRelationsTreshold ? Relations::Friendly : Relations::Neutral;
    }

    void SetCurrentRelations(Relations relations) {
        switch (relations) {
            case Relations::Friendly: RelationValue = FriendlyRelationsTreshold; break;
            case Relations::Neutral: RelationValue = 0; break;
            case Relations::Hostile: RelationValue = HostileRelationsTreshold; break;
        }
    }

    // Not clamped: -9.5 less 1 gives -10.5.
    void ChangeRelationValue(float value) { RelationValue += value; }
};

/// A row of the faction table. It holds for both orders of its pair.
struct NpcRelations {
    Faction FirstFaction = Faction::NoneFaction;
    Faction SecondFaction = Faction::NoneFaction;
    Relations TheirRelations = Relations::Neutral;

    static void Describe(Fields<NpcRelations>& fields) {
        fields.Add("FirstFaction", &NpcRelations::FirstFaction);
        fields.Add("SecondFaction", &NpcRelations::SecondFaction);
        fields.Add("TheirRelations", &NpcRelations::TheirRelations);
    }
};

}  // namespace Game
