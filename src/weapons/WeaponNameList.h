#pragma once

#include "platform/core/Names.h"

namespace Game::Weapons {

/// Which model a weapon is. The negative members are no weapons: they mark other kills, or stand for any weapon.
enum class WeaponNameList {
    SuperKick = -11,
    Ability = -10,
    Any = -2,
    None = -1,
    Fists,
    Baton,
    Bat,
    SmallKnife,
    Crowbar,
    GolfClub,
    Knife,
    Axe,
    Glock,
    Magnum,
    DesertEagle,
    Ak74,
    M4A1,
    PKM,
    Shotgun,
    ShortShotgun,
    SPAS,
    Uzi,
    Launcher,
    Blaster,
    Lasergun,
    Railgun,
    FLASH,
    RPG,
    Minigun,
    PlasmaBlades,
};

}  // namespace Game::Weapons

template <>
inline constexpr std::pair<int, int> Platform::EnumRange<Game::Weapons::WeaponNameList>{-11, 64};
