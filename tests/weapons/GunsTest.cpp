/*
 * Fires the hero's guns and a spawned launcher, and checks what the shots hit, what state a gun
 * reports, how ammunition is counted and when the left hand holds the grip. Take draws a slot and
 * waits a second before it hands over the gun, while InFlight counts the projectiles still in the
 * scene. Several tests move a muzzle or a target by hand, so that the line of fire is known
 * exactly.
 */
#include "foundation/pool/PoolManager.h"
#include "npc/factions/FactionsManager.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "player/PlayerTest.h"
#include "player/pose/ShootinIKHandler.h"
#include "weapons/WeaponController.h"
#include "weapons/aiming/TargetManager.h"
#include "weapons/ammo/AmmoManager.h"
#include "weapons/projectiles/HomingProjectile.h"
#include "weapons/projectiles/RangeWeaponProjectile.h"

namespace Game {
namespace {

class GunsTest : public PlayerTest {
protected:
    static constexpr int Sidearm = 2, Main = 3, Heavy = 4;

    static WeaponController& Hand() { return *Heroes().WeaponController(); }
    static int InFlight() { return static_cast<int>(FindAllInScene<Projectile>().size()); }

    RangedWeapon& Take(int slot) {
        Hand().ChooseSlot(slot);
        Play(1);
        return *Hand().CurrentWeapon().As<RangedWeapon>();
    }

    RangeWeaponProjectile& HomingLauncher() {
        auto& launcher = Spawn("TestTurret", {{0, 0, 3}}).Require<RangeWeaponProjectile>();
        launcher.Init();
        return launcher;
    }

    HitEntity& Target(Vec3 position) { return Spawn("TestTarget", {position}).Require<HitEntity>(); }
};

TEST_F(GunsTest, PiercingTakesItsShareOffTheDefence) {
    HitEntity& target = Target({0, 0, 4});
    target.Defence->SetValue(DamageType::Bullet, 0.5f);
    Take(Main).Attack(Hero(), target);
    // Piercing of 0.1 lowers the defence from 0.5 to 0.4, so 20 points of damage become 12.
    EXPECT_FLOAT_EQ(target.LastDamage, 20 * (1 - (0.5f - 0.1f)));
}

TEST_F(GunsTest, AFriendInTheWayHoldsTheShot) {
    RangedWeapon& gun = Take(Sidearm);
    HitEntity& officer = Target({20, 0, 0});
    HitEntity& ahead = Target({20, 0, 5});
    officer.Faction = Faction::Police;
    // The officer becomes the owner, and the muzzle is set one metre in front of him, which leaves
    // the other target next in the line of fire.
    gun.Init(officer);
    gun.Muzzle->SetPosition({20, 1, 1});
    Play(0.1);
    EXPECT_EQ(gun.GetRangedAttackState(), RangedAttackState::Shoot);
    // Nobody moves between the two checks; only the side of the one ahead changes, and with it the
    // answer.
    ahead.Faction = Faction::Civilian;
    EXPECT_EQ(gun.GetRangedAttackState(), RangedAttackState::ShootInFriendly);
}

TEST_F(GunsTest, APersonIsAFriendWhicheverPartOfHimIsInTheWay) {
    RangedWeapon& gun = Take(Sidearm);
    const TargetManager& targets = *TargetManager::Instance();
    // The ray runs through the crosshair's resting place, and the person is stood on the ground
    // below the point 6.5 metres along it.
    const Ray aim = targets.Camera->ScreenRay(targets.RestPosition());
    // Where the crosshair looks down across his chest.
    const Ref<SceneObject> person =
        PoolManager::Instance()->GetFromPool(Ref(&Template::Load("TestPerson")), WithY(aim.At(6.5f), 0));
    // Only his limbs are seen, each a hit entity of no side of its own.
    person->SetLayer(Layers::Named("Default"));
    FactionsManager::Instance()->ChangePlayerRelations(Faction::Civilian, Relations::Friendly);
    Play(0.1);
    EXPECT_EQ(gun.GetRangedAttackState(), RangedAttackState::ShootInFriendly);
}

TEST_F(GunsTest, AReloadThatIsCutShortCanBeBegunAgain) {
    RangedWeapon& gun = Take(Sidearm);
    gun.Discharge();
    ASSERT_EQ(gun.GetRangedAttackState(), RangedAttackState::Recharge);
    Hand().HideWeapon();
    Hand().ShowWeapon();
    // Asking for the state is what begins a reload, so it is called for that effect and its answer
    // is dropped. The first reload was cut short by hiding the gun.
    gun.GetRangedAttackState();
    Play(1.5);
    EXPECT_EQ(gun.AmmoCountText(), "12 / 108");
}

TEST_F(GunsTest, AShotMeantForOneGunIsNotFiredByTheNext) {
    Take(Main);
    // No frame passes between these calls and the change of slot, so a shot still pending from the
    // main gun must be dropped; otherwise the heavy one would have fewer than its 20 rounds.
    Hand().Attack();
    Hand().AttackWithWeapon();
    EXPECT_EQ(Take(Heavy).AmmoCount(), 20);
}

TEST_F(GunsTest, TheLeftHandHoldsTheGripOnlyWhileHeAimsAGunThatHasOne) {
    const IKPointOnGun& grip = *Take(Sidearm).GetInChildren<IKPointOnGun>();
    // Out of the clips' way, so that only a pull brings the hand there.
    grip.Object().SetLocalPosition({0, 0.15f, 0});
    const SceneObject& hand = *Hero().Require<Animator>().Bone(HumanBone::LeftHand);
    const auto pulled = [&](bool aiming) {
        Input::Post(KeyEvent{Keys::Mouse2, aiming});
        Play(1);
        // Fresh goals are passed to the handler directly, so the weight shows what it asks for now
        // and not what an earlier frame left.
        IkGoals goals;
        Hero().Require<ShootinIKHandler>().OnIk(goals);
        return goals.LeftHand.PositionWeight > 0;
    };
    EXPECT_FALSE(pulled(false));
    EXPECT_TRUE(pulled(true));
    EXPECT_LT(Distance(hand.Position(), grip.Position()), 0.01f);
    // He keeps aiming while the gun is put away and drawn again, and the hand must find the grip
    // once more.
    Hand().HideWeapon();
    Hand().ShowWeapon();
    EXPECT_TRUE(pulled(true));
    EXPECT_LT(Distance(hand.Position(), grip.Position()), 0.01f);
    // With its grip switched off, the same gun counts as one that has none, and the hand goes back
    // to where the clips put it.
    grip.Object().SetActive(false);
    EXPECT_FALSE(pulled(true));
    EXPECT_GT(Distance(hand.Position(), grip.Position()), 0.1f);
}

TEST_F(GunsTest, AGunThatIsNotInHisHandNeitherTakesNorLetsGoOfHisLeftHand) {
    const ShootinIKHandler& handler = Hero().Require<ShootinIKHandler>();
    // One lying in the street, or in the hand of someone else.
    SceneObject& loose = Spawn("Pistol", {{5, 0, 5}});
    Play(0.1);
    EXPECT_FALSE(handler.DoIKAnimation);

    Take(Sidearm);
    EXPECT_TRUE(handler.DoIKAnimation);
    // Switching off the loose pistol must not clear the flag that the gun in his hand has set.
    loose.SetActive(false);
    Play(0.1);
    EXPECT_TRUE(handler.DoIKAnimation);
}

TEST_F(GunsTest, WhatIsPickedUpIsStoredAtOnce) {
    AmmoManager::Instance()->AddAmmo(AmmoTypes::mm9);
    // The count must still include the pickup after this update has run.
    AmmoManager::Instance()->UpdateAmmo(AmmoTypes::mm9);
    EXPECT_EQ(Take(Sidearm).AmmoCount(), 240);
}

TEST_F(GunsTest, ARocketPassesItsShooterAndGoesHomeIfItTouchesNothing) {
    RangedWeapon& launcher = Take(Heavy);
    // The muzzle is put behind the hero and the shot aimed forward, so the rocket has to pass
    // through him without hurting him.
    launcher.Muzzle->SetPosition({0, 0.6f, -1});
    launcher.Attack(Hero(), Vec3(0, 0.5f, 1));
    Play(1);
    EXPECT_EQ(InFlight(), 1);
    EXPECT_EQ(Hero().LastDamage, 0);
    // Nine seconds after the launch, a rocket that met nothing must be out of the scene.
    Play(8);
    EXPECT_EQ(InFlight(), 0);
}

TEST_F(GunsTest, AHomingRocketFollowsItsTargetOrFliesToWhereThatLastWas) {
    RangeWeaponProjectile& launcher = HomingLauncher();
    HitEntity& target = Target({0, 0, 20});
    launcher.HomingAttack(target);
    Play(0.3);
    // The target jumps 8 metres aside while the rocket is under way, so a straight flight would
    // miss it.
    target.Object().SetPosition({8, 0, 20});
    Play(2);
    EXPECT_LT(target.Health->Current, 850);
    EXPECT_EQ(InFlight(), 0);

    launcher.HomingAttack(target);
    Play(0.3);
    const Vec3 lastSeen = target.AimPoint();
    // Switching the target off breaks the pursuit. It comes back elsewhere before the next frame,
    // and the rocket must still head for the point noted above instead of taking up the chase
    // again.
    target.Object().SetActive(false);
    target.Object().SetPosition({-20, 0, 0});
    target.Object().SetActive(true);
    Play(2);
    EXPECT_LT(Distance(FindInScene<Projectile>()->Position(), lastSeen), 0.1f);
}

TEST_F(GunsTest, AHomingRocketCanBeLaunchedPlainly) {
    RangeWeaponProjectile& launcher = HomingLauncher();
    HitEntity& target = Target({0, 0, 20});
    // The plain attack takes its owner from the launcher and needs no call to HomingAttack
    // beforehand.
    launcher.Attack(*launcher.WeaponOwner(), target);
    Play(1);
    EXPECT_LT(target.Health->Current, 850);
    EXPECT_EQ(InFlight(), 0);
}

}  // namespace
}  // namespace Game
