#pragma once

namespace Game {

/// An NPC's temper: whether a threat makes it run, stand its ground, or seek a fight.
enum class ActionType { Coward, Neutral, Agressive };

/// How an NPC stands while it has nothing to do, or waits for its turn to fight.
enum class WaitingType {
    Normal,
    Funky,       ///< panics
    FakeAiming,  ///< aims at whoever disturbed it
};

}  // namespace Game
