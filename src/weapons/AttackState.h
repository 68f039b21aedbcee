#pragma once

#include "platform/core/Names.h"

namespace Platform {
template <class T>
class Fields;
}

namespace Game::Weapons {

// An animator receives these four as numbers, so their values are part of its graph.

/// How a gun is held and fired.
enum class RangedWeaponType {
    None = -1,
    Pistol,
    Revolver,
    Shotgun,
    SemiRiffle,
    AssaultRifle,
    Launcher,
    Lasergun,
    RocketLauncher,
    Minigun,
    FireEyes,
};

/// How a melee weapon is held and swung.
enum class MeleeWeaponType { Hand, Knife, DoubleHand, BattleAxe };

enum class RangedAttackState { None = -1, Idle, Shoot, Recharge, ShootInFriendly };

/// From 0 upward, the animation of an attack.
enum class MeleeAttackState {
    None = -2,  ///< no melee in this step
    Idle = -1,  ///< the weapon is on cooldown
    PunchLeft1,
    PunchLeft2,
    PunchLeft3,
    PunchRight1,
    PunchRight2,
    PunchRight3,
    PunchRight4,
    StabRight1 = 20,
    StabRight2,
    StabRight3,
    DoubleArmHit1 = 30,
    DoubleArmHit2,
    DoubleArmHit3,
    BattleAxeHit1 = 40,
    BattleAxeHit2,
    LowKickLeft1 = 100,
    LowKickRight1,
    HighKickLeft1,
    HighKickRight1,
    HighKickRight2,
    HighKick360Right1,
    GroundSmash = 125,
};

/// What a body's weapon does in this physics step, for its animation. As made, nothing is attacking.
struct AttackState {
    Weapons::MeleeAttackState MeleeAttackState = MeleeAttackState::None;
    Weapons::RangedAttackState RangedAttackState = RangedAttackState::None;
    Weapons::RangedWeaponType RangedWeaponType = RangedWeaponType::None;
    Weapons::MeleeWeaponType MeleeWeaponType = MeleeWeaponType::Hand;
    bool Aim = false;        ///< the body should hold its aiming pose
    bool CanAttack = false;  ///< this step's attack may be fired

    static void Describe(Platform::Fields<AttackState>& fields);
};

}  // namespace Game::Weapons

template <>
inline constexpr std::pair<int, int> Platform::EnumRange<Game::Weapons::MeleeAttackState>{-2, 126};
