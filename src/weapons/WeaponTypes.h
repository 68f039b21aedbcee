#pragma once

namespace Game::Weapons {

/// How a weapon attacks.
enum class WeaponArchetype { None = -1, Ranged, Grenade, Melee };

/// Decides which slot a weapon goes into. The fists are None.
enum class WeaponTypes { None = -1, Melee, Pistol, Rifle, Heavy, Shotgun, SMG };

/// What a slot accepts. The one slot of None holds the fists.
enum class WeaponSlotTypes { None = -1, Melee, Additional, Main, Heavy, Universal };

enum class AmmoTypes {
    None = -1,
    mm9,
    Magnum357,
    NATO556mm,
    mm762,
    cal12,
    Rocket,
    HomingRocket,
    Grenade,
    Battery,
    HVBattery,
};

}  // namespace Game::Weapons
