/*
 * Strikes with a police officer's fists at targets one metre ahead and checks who loses health and
 * when. A blow goes through the controller and, after a wind-up, opens a window during which
 * contact hurts. The tests step through these phases by playing exact spans of time, so the length
 * of each Play matters.
 */
#include "player/entity/HitEntity.h"
#include "support/GameTest.h"
#include "weapons/MeleeWeapon.h"
#include "weapons/WeaponController.h"

namespace Game {
namespace {

class MeleeTest : public GameTest {
protected:
    MeleeTest() {
        LoadScene("Managers");
        Spawn("Rules");
        hands = Build(R"({"HitEntity": {"Faction": "Police"}, "SphereCollider": {},
            "WeaponController": {"WeaponSet": {"Slots": [{"WeaponInstance": "Fists"}]}},
            "/Fists": {"extends": "Fists", "MeleeWeapon": {"Damage": 10, "AttackDelay": 1, "MeleeAnimations":
                [{"AnimationState": "PunchLeft1", "DamageTrigger": "Punch", "AnimationLength": 1}]}}})")
                    .Get<WeaponController>();
        hands->Initialization();
        fists = hands->CurrentWeapon().As<MeleeWeapon>();
        // This outlasts the attack delay of 1 second, so the first blow of a test is not held
        // back.
        Play(1.1);
    }

    HitEntity& WithinReach(Faction faction = Faction::Gang) {
        HitEntity& target = Spawn("TestTarget").Require<HitEntity>();
        target.Faction = faction;
        target.Object().SetPosition(Forward);
        return target;
    }

    static float Lost(const HitEntity& entity) { return entity.Health->Max - entity.Health->Current; }

    Ref<WeaponController> hands;
    Ref<MeleeWeapon> fists;
};

TEST_F(MeleeTest, AWindowHurtsEachFoeOnceWhetherAlreadyTouchingOrComingLater) {
    const HitEntity &early = WithinReach(), &colleague = WithinReach(Faction::Police);
    hands->MeleeWeaponAttack(0);
    // At 0.15 seconds the blow is still winding up, so even a foe already in contact is unhurt.
    Play(0.15);
    EXPECT_EQ(Lost(early), 0);
    EXPECT_EQ(fists->GetMeleeAttackState(), MeleeAttackState::Idle);
    Play(0.5);
    // He arrives 0.65 seconds after the blow began and is still hurt; the next one, at 1.05, finds
    // the window closed.
    const HitEntity& late = WithinReach();
    Play(0.4);
    const HitEntity& tooLate = WithinReach();
    Play(0.2);
    EXPECT_THAT((std::array{Lost(early), Lost(late), Lost(tooLate), Lost(colleague)}),
                testing::ElementsAre(10, 10, 0, 0));
}

TEST_F(MeleeTest, AWindowThatOpensWhileTheLastIsStillOpenHurtsAgain) {
    const HitEntity& foe = WithinReach();
    for (int blow = 0; blow < 2; ++blow) {
        // The foe never leaves the fists' reach, so the second blow must count him anew without
        // waiting for a fresh contact.
        hands->MeleeWeaponAttack(0);
        Play(0.4);
    }
    EXPECT_EQ(Lost(foe), 20);
}

TEST_F(MeleeTest, SpeedShortensTheWindUpAndTheDelayAndZeroIsIgnored) {
    const HitEntity& foe = WithinReach();
    fists->UpdateDelay(2);
    // The speed of 2 has brought the delay from 1 down to 0.5, and a zero must leave it there.
    fists->UpdateDelay(0);
    hands->MeleeWeaponAttack(0);
    Play(0.17);
    EXPECT_EQ(Lost(foe), 10);
    EXPECT_EQ(fists->AttackDelay, 0.5f);
}

TEST_F(MeleeTest, HidingTheWeaponClosesItsWindow) {
    hands->MeleeWeaponAttack(0);
    Play(0.4);
    hands->HideWeapon();
    hands->ShowWeapon();
    // The foe comes only after the weapon is shown again, so any damage would stem from the window
    // of the blow before it was hidden.
    const HitEntity& foe = WithinReach();
    Play(1);
    EXPECT_EQ(Lost(foe), 0);
}

}  // namespace
}  // namespace Game
