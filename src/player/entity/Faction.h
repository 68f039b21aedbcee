#pragma once

namespace Game {

/// Whose side an entity is on. The numbers are part of the save.
enum class Faction { NoneFaction, Player, Civilian, Gang, Police, Military, Rednecks, Mafia, Yakuza, Transformer };

enum class Relations { Friendly, Neutral, Hostile };

}  // namespace Game
