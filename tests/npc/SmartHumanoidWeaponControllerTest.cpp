/*
 * Lends one pooled fighter different weapon kits and checks which weapon it takes in hand, when it
 * may swap it and what ammunition it has. Armed is the way in for the tests: it borrows the
 * fighter on first use, drops its controller, links a kit and starts the smart controller, whose
 * weapon controller it returns. A test then acts on that weapon controller, on the gun itself, or
 * on a shooting assistant that is handed the fighter's animator. Play and Frames move time on
 * between an action and its check.
 */
#include "foundation/pool/PoolManager.h"
#include "npc/combat/NPCAttackAssistants.h"
#include "npc/combat/SmartHumanoidController.h"
#include "npc/combat/SmartHumanoidWeaponController.h"
#include "npc/combat/WeaponForSmartHumanoidNPC.h"
#include "npc/root/BaseNPC.h"
#include "npc/root/SpecificNPCLinks.h"
#include "npc/status/BaseStatusNPC.h"
#include "platform/animation/Animator.h"
#include "support/CityStageTest.h"
#include "weapons/RangedWeapon.h"

namespace Game::Enemy {
namespace {

using Type = BaseNPC::NPCControllerType;

/// A gang member of the test content, lent whichever kit a case needs.
class SmartHumanoidWeaponControllerTest : public CityStageTest {
protected:
    SmartHumanoidWeaponControllerTest() {
        WriteContent({{"KitEmptyPistolKnife.template.json", R"({
          "WeaponForSmartHumanoidNPC": {},
          "/Pistol": {"extends": "Pistol", "/Combos": null},
          "/Knife": {"extends": "Knife", "/Combos": null}
        })"}});
        BuildStage();
        Spawn("Aiming");
        Frames();
    }

    /// Fighting, with that kit in its hands.
    SmartHumanoidWeaponController& Armed(std::string_view kit) {
        if (!npc) npc = PoolManager::Instance()->GetFromPool(Ref(&Template::Load("TestGangster")))->Require<BaseNPC>();
        // Dropping to None first sends the previous kit back to the pool and takes its gun out of
        // the hand, before UsingWeapons is pointed at the new one.
        npc->ChangeController(Type::None);
        npc->SpecificNpcLinks->UsingWeapons = Template::Load(kit).Require<WeaponForSmartHumanoidNPC>();
        return *npc->ChangeController(Type::Smart)->Require<SmartHumanoidController>().WeaponController;
    }

    Ref<BaseNPC> npc;
};

TEST_F(SmartHumanoidWeaponControllerTest, WhatItTakesInHandFromItsKit) {
    SmartHumanoidWeaponController& knife = Armed("KitKnife");
    EXPECT_EQ(knife.CurrentWeapon()->WeaponNameInList, WeaponNameList::Knife);
    EXPECT_FALSE(knife.ActivateWeaponByType(WeaponArchetype::Ranged));
    EXPECT_TRUE(knife.ActivateWeaponByType(WeaponArchetype::Melee)) << "already in hand";

    SmartHumanoidWeaponController& dry = Armed("KitEmptyPistolKnife");
    EXPECT_EQ(dry.CurrentWeapon()->WeaponNameInList, WeaponNameList::Knife)
        << "a gun with no ammunition is passed over";
    EXPECT_FALSE(dry.HaveWeaponWithArchetype(WeaponArchetype::Ranged));

    SmartHumanoidWeaponController& both = Armed("KitPistolBat");
    EXPECT_EQ(both.CurrentArchetype(), WeaponArchetype::Ranged);
    const Ref<Weapon> gun = both.CurrentWeapon();
    EXPECT_TRUE(gun->Object().IsUnder(*npc->SpecificNpcLinks->RightHand)) << "in his hand";
    EXPECT_FALSE(both.Weapons[1]->Object().IsActive()) << "the bat is put away";
}

TEST_F(SmartHumanoidWeaponControllerTest, AReloadingGunStaysInHand) {
    SmartHumanoidWeaponController& weapons = Armed("KitPistolBat");
    const Ref<RangedWeapon> gun = weapons.CurrentWeapon().As<RangedWeapon>();
    // The delay between attacks is played out first, so that it cannot be what refuses the swap
    // below.
    Play(gun->AttackDelay);
    gun->SetAmmoInCartridgeCount(0);
    EXPECT_EQ(weapons.UpdateAttackState(true).RangedAttackState, RangedAttackState::Recharge);
    EXPECT_FALSE(weapons.ActivateWeaponByType(WeaponArchetype::Melee));
    EXPECT_EQ(weapons.CurrentWeapon(), gun);
    // The test makes no further call to UpdateAttackState: playing time finishes the reload, and
    // the extra 0.1 s puts the check past its end.
    Play(gun->RechargeDelay + 0.1);
    EXPECT_TRUE(weapons.ActivateWeaponByType(WeaponArchetype::Melee)) << "once reloaded it may be swapped";
    EXPECT_FALSE(gun->IsLive());
}

TEST_F(SmartHumanoidWeaponControllerTest, EachLoanOfTheKitRestoresItsReserves) {
    SmartHumanoidWeaponController& first = Armed("KitPistol");
    const Ref<WeaponForSmartHumanoidNPC> kit = first.CurrentInitedWeapons();
    const Ref<RangedWeapon> gun = first.CurrentWeapon().As<RangedWeapon>();
    EXPECT_EQ(kit->weaponsStartAmmo, std::vector<int>{36});
    const int lent = gun->AmmoCount();
    // Stands for ammunition spent during the loan: with the reserve cut to 3, an equal AmmoCount
    // on the next loan has to come from a refill.
    gun->AmmoOutOfCartridgeCount = 3;
    npc->ChangeController(Type::None);
    EXPECT_FALSE(kit->Object().IsActive()) << "back in the pool";
    EXPECT_FALSE(gun->Object().IsUnder(npc->Object())) << "and out of his hand";

    SmartHumanoidWeaponController& again = Armed("KitPistol");
    // Has to stop the test on a mismatch: with another copy, gun would not belong to the second
    // loan and the count below would prove nothing.
    ASSERT_EQ(again.CurrentInitedWeapons(), kit) << "the same copy is lent again";
    EXPECT_EQ(gun->AmmoCount(), lent);
}

TEST_F(SmartHumanoidWeaponControllerTest, BackOnItsFeetWithAnEmptyGunItFiresAtOnce) {
    SmartHumanoidWeaponController& weapons = Armed("KitPistol");
    const Ref<RangedWeapon> gun = weapons.CurrentWeapon().As<RangedWeapon>();
    gun->SetAmmoInCartridgeCount(0);
    weapons.SetEnabled(false);
    weapons.SetEnabled(true);
    // Checked with no time played since the gun was emptied, so the refill comes from switching
    // the controller off and on, not from a reload that ran its course.
    EXPECT_EQ(gun->AmmoInCartridgeCount(), gun->AmmoCartridgeCapacity);
    Play(gun->AttackDelay);
    EXPECT_EQ(weapons.UpdateAttackState(true).RangedAttackState, RangedAttackState::Shoot);
}

TEST_F(SmartHumanoidWeaponControllerTest, TheShootingClipKeepsItsSpeedWithoutAWeaponOrADelay) {
    SmartHumanoidWeaponController& weapons = Armed("KitPistol");
    Animator& animator = *npc->NPCAnimator;
    NPCShootingAssistant assistant;
    assistant.OnEnter(animator, animator.State());
    EXPECT_NEAR(animator.GetFloat("ShootSpeed"), 1 / weapons.CurrentWeapon()->AttackDelay, 1e-4);

    // A marker value: the animator must still hold 1 after an update with a zero delay, where 1 /
    // 0 gives no usable speed, and another with no weapon to take a delay from.
    animator.SetFloat("ShootSpeed", 1);
    weapons.CurrentWeapon()->AttackDelay = 0;
    assistant.OnUpdate(animator, animator.State());
    weapons.ChangeWeapon(nullptr);
    assistant.OnUpdate(animator, animator.State());
    EXPECT_EQ(animator.GetFloat("ShootSpeed"), 1);
    Frames(2);
}

// An animator lets its copies of the assistants go when its object comes back, as after a ragdoll, while the fighter
// they bound to may still be out: its return must not reach them, and a new copy binds to whoever fights next.
TEST_F(SmartHumanoidWeaponControllerTest, AFighterGoesBackSafelyAfterItsAssistantIsGone) {
    Armed("KitPistol");
    Animator& animator = *npc->NPCAnimator;
    {
        // Bound to the fighter, then destroyed at the end of this block while the fighter is still
        // armed. The next call of Armed sends that kit back with the assistant already gone.
        NPCShootingAssistant gone;
        gone.OnEnter(animator, animator.State());
    }
    SmartHumanoidWeaponController& next = Armed("KitPistol");
    // 1 / 0.25 gives the speed of 4 expected below; the 1 set next shows that the fresh assistant
    // wrote it.
    next.CurrentWeapon()->AttackDelay = 0.25F;
    animator.SetFloat("ShootSpeed", 1);
    NPCShootingAssistant fresh;
    fresh.OnEnter(animator, animator.State());
    EXPECT_NEAR(animator.GetFloat("ShootSpeed"), 4, 1e-4);
    Frames(2);
}

}  // namespace
}  // namespace Game::Enemy
