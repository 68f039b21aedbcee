/*
 * Hands the component types of the weapons module to the Types registry through a single function,
 * which keeps no state and returns nothing. The types go in as template arguments, grouped by
 * subject: weapons, projectiles, ammunition, panels, effects, areas, combos and screen effects. A
 * further type needs its header among the includes and its name in one of the calls.
 */
#include "weapons/Register.h"

#include "platform/content/Types.h"
#include "weapons/MeleeWeapon.h"
#include "weapons/WeaponController.h"
#include "weapons/aiming/TargetManager.h"
#include "weapons/ammo/AmmoManager.h"
#include "weapons/areas/DPSMeter.h"
#include "weapons/areas/DamageOverTimeArea.h"
#include "weapons/combos/CombosPlaceholder.h"
#include "weapons/combos/SpecialWeaponComboController.h"
#include "weapons/effects/ExtendedVFX.h"
#include "weapons/effects/LinedVFX.h"
#include "weapons/effects/ParticleSwitches.h"
#include "weapons/effects/ParticleSystemsPack.h"
#include "weapons/effects/PhasedVFX.h"
#include "weapons/effects/TracerVFX.h"
#include "weapons/effects/TrailedVFX.h"
#include "weapons/effects/TriggerableVFX.h"
#include "weapons/effects/VFXTriggerableOnFly.h"
#include "weapons/effects/VisualEffectsManager.h"
#include "weapons/explosions/Explosion.h"
#include "weapons/guns/EnergyAmmoRangedWeapon.h"
#include "weapons/guns/FireEyes.h"
#include "weapons/guns/MinigunRangedWeapon.h"
#include "weapons/melee/MeleeDamageTrigger.h"
#include "weapons/melee/MeleeHitAssistant.h"
#include "weapons/panel/ChooseWeaponPanel.h"
#include "weapons/panel/UIWeaponHelper.h"
#include "weapons/projectiles/HomingProjectile.h"
#include "weapons/projectiles/RangeWeaponProjectile.h"
#include "weapons/screen/PostEffectDrawingCrosshatch.h"
#include "weapons/screen/SpeedEffect.h"
#include "weapons/screen/UnderwaterEffect.h"

namespace Game {

// Several names have no include of their own, such as BallisticProjectile and JointAmmoContainer,
// and come in with another header. Removing an include can therefore break a line that does not
// seem to be related to it.
void RegisterWeaponsTypes() {
    using namespace Effects;
    // Weapon is not listed, since its Attack methods are pure virtual and no plain Weapon can be
    // created. Its fields reach RangedWeapon through Extends in that class's Describe.
    Types::Register<MeleeWeapon, WeaponController, TargetManager>();
    Types::Register<RangedWeapon, EnergyAmmoRangedWeapon, MinigunRangedWeapon, FireEyes>();
    Types::Register<RangeWeaponProjectile, BallisticProjectile, HomingProjectile>();
    Types::Register<AmmoManager, JointAmmoContainer, EnergyAmmoContainer>();
    Types::Register<WeaponManager, ChooseWeaponPanel, UIWeaponHelper>();
    Types::Register<VisualEffectsManager, ParticleSystemsPack, BaseVFX, ExtendedVFX, TracerVFX, TrailedVFX,
                    PhasedVFX>();
    Types::Register<MeleeDamageTrigger, MeleeHitAssistant>();
    Types::Register<LineController, LineControllersPack, LinedVFX>();
    Types::Register<TriggerableVFX, VFXTriggerableOnFly>();
    Types::Register<TurnOffIn10sec, DelayedDisableObject, EmitOnEnable, FadeOutParticles>();
    Types::Register<EffectArea, EffectGrowingArea, DamageOverTimeArea, DPSMeter>();
    Types::Register<ComboManager, CombosPlaceholder, SpecialWeaponComboController>();
    Types::Register<EnrageCombo, DamageBurstCombo, DefenceBurstCombo, SpeedBurstCombo, ImuneToFallCombo,
                    ExperienceBurstCombo, HPRegenCombo>();
    // The last type sits in the PostEffect namespace, which the using directive above does not
    // open, so it is qualified.
    Types::Register<Explosion, SpeedEffect, UnderwaterEffect, PostEffect::PostEffectDrawingCrosshatch>();
}

}  // namespace Game
