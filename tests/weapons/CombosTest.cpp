/*
 * Kills spawned targets in the hero's name and reads back what the combo manager counts, shows and
 * grants. Two chains run side by side, one over all kills and one for the weapon used, and Chains
 * returns them in that order. Kill supplies the deaths, while Play lets the window between kills
 * or the time of a buff run out. The fists drawn in the constructor carry the damage that the
 * buffs change.
 */
#include "foundation/quality/QualityManager.h"
#include "items/progress/PlayerInfoManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "player/PlayerTest.h"
#include "player/interactions/PlayerInteractionsManager.h"
#include "vehicles/DrivableVehicle.h"
#include "weapons/WeaponController.h"
#include "weapons/combos/ComboManager.h"

namespace Game {
namespace {

class CombosTest : public PlayerTest {
protected:
    CombosTest() { Heroes().WeaponController()->ActivateFists(); }

    static ComboManager& Combos() { return *ComboManager::Instance(); }
    static Weapon& Fists() { return *Heroes().WeaponController()->CurrentWeapon(); }
    // A hidden panel reads as an empty text, so a label left over on a panel that nobody can see
    // does not count.
    static std::string MeterText() { return Combos().ComboPanel->IsActive() ? Combos().ComboMeterText->Text() : ""; }
    static std::pair<int, int> Chains() {
        return {Combos().OverallComboInfo().ComboMultiplier, Combos().WeaponComboInfo().ComboMultiplier};
    }

    // The ability is set before Die, so that it is already there when the death is counted. The
    // two frames let one kill be dealt with before the next victim appears at the same spot.
    void Kill(int count = 1, WeaponNameList ability = WeaponNameList::None) {
        for (int i = 0; i < count; ++i) {
            HitEntity& victim = Spawn("TestTarget", {{0, 0, 30}}).Require<HitEntity>();
            victim.KilledByAbillity = ability;
            victim.Die(Hero());
            victim.Object().Destroy();
            Frames(2);
        }
    }
};

TEST_F(CombosTest, ChainsCountKillsWithinTheWindow) {
    const float window = Combos().MaxTimeBetweenKills;
    EXPECT_EQ(window, Combos().AutoCalculateMult * static_cast<float>(90 / QualityManager::CountPedestrians()));
    Kill(2);
    EXPECT_EQ(MeterText(), "X2 COMBO with Fists");
    Play(window / 2);
    EXPECT_NEAR(Combos().ComboMeterSlider->Value(), 0.5, 0.02);

    // The fists' controller, which has nothing to say, leaves the text alone, and the overall chain names its killer
    // as the list of weapons does.
    Kill(1, WeaponNameList::SuperKick);
    // The overall chain goes from 2 to 3, but the weapon's chain starts again at 1, because this
    // kill carries another name than the two before it.
    EXPECT_EQ(Chains(), std::pair(3, 1));
    EXPECT_EQ(MeterText(), "X3 COMBO with SuperKick");

    Play(window + 0.1);
    EXPECT_EQ(Chains(), std::pair(0, 0));
    EXPECT_EQ(MeterText(), "");
    Kill();
    EXPECT_EQ(Chains(), std::pair(1, 1));
}

TEST_F(CombosTest, AnotherWeaponsControllerDoesNotHoldBackTheText) {
    Combos().ComboMeterUpdateCooldown = 0.01f;
    // With the listeners of the overall chain gone, the text can come only from the controllers of
    // single weapons.
    Combos().OverallComboEvent.Clear();
    Build(R"({"MeleeWeapon": {"WeaponNameInList": "Axe", "Name": "Chopper"}, "SpecialWeaponComboController": {}})");
    Frames();
    Kill(1, WeaponNameList::Axe);
    EXPECT_EQ(MeterText(), "X1 COMBO with Chopper");
    Kill();
    EXPECT_EQ(MeterText(), "X1 COMBO with Fists");
    Kill(1, WeaponNameList::SuperKick);
    EXPECT_EQ(MeterText(), "");
}

TEST_F(CombosTest, BuffsStackAndThenLeaveTheHeroAsHeWas) {
    const float damage = Fists().Damage;
    const float defence = Hero().Defence->GetValue(DamageType::Bullet);
    const Vec2 speeds = Body().SpeedMults();
    // The test takes a hold of its own here, to see at the end that the buffs release theirs and
    // not this one.
    Hero().SetRDCollInvul(true);
    // Starting from 1 leaves room for the healing to show; at full health it would be lost against
    // the maximum.
    Hero().Health->Set(1);

    Kill(4);
    EXPECT_EQ(PlayerInfoManager::Experience(), 400 + 10 + 15 + 20);
    EXPECT_NEAR(Hero().Health->Current, 1 + 0.08 * Hero().Health->Max, 1);
    // Both factors are measured from the damage before the first kill: eight kills give 1.5 times
    // that, not 1.5 times the 1.2 already reached.
    EXPECT_FLOAT_EQ(Fists().Damage, damage * 1.2f);
    Kill(4);
    EXPECT_FLOAT_EQ(Fists().Damage, damage * 1.5f);
    EXPECT_FLOAT_EQ(Hero().Defence->GetValue(DamageType::Bullet), defence + 0.3f);
    EXPECT_FLOAT_EQ(Body().SpeedMults().x, speeds.x * 1.12f);
    EXPECT_TRUE(Hero().RDExpInvul());

    // Putting the fists away must neither end the buffs early nor keep them from being taken off:
    // they hold at 7.5 seconds and are gone at 8.5.
    Heroes().WeaponController()->HideWeapon();
    Play(7.5);
    EXPECT_GT(Fists().Damage, damage);
    Play(1);
    // These are exact comparisons, so a restored value may not carry a rounding error from
    // multiplying and dividing back.
    EXPECT_EQ(Fists().Damage, damage);
    EXPECT_EQ(Hero().Defence->GetValue(DamageType::Bullet), defence);
    EXPECT_EQ(Body().SpeedMults(), speeds);
    EXPECT_FALSE(Hero().RDExpInvul());
    EXPECT_TRUE(Hero().RDCollInvul()) << "a hold that was not the buff's";
}

TEST_F(CombosTest, AFinisherBlocksItsControllerAndThenRestartsTheChain) {
    // The long window keeps the overall chain alive through the eight seconds of waiting below.
    Combos().MaxTimeBetweenKills = 30;
    const float damage = Fists().Damage;
    Kill(10);
    EXPECT_FLOAT_EQ(Fists().Damage, damage * 2);
    Play(4);
    // This kill falls within the block: it takes the overall chain from 10 to 11, but leaves the
    // fists' chain at 0 and does not prolong the doubled damage.
    Kill();
    Play(4.1);
    EXPECT_EQ(Fists().Damage, damage);
    EXPECT_EQ(Chains(), std::pair(11, 0));
    Kill(3);
    EXPECT_FLOAT_EQ(Fists().Damage, damage * 1.1f);
}

TEST_F(CombosTest, DeathEndsChainsAndBuffs) {
    // The reference is taken while he lives, so the last check does not depend on what is in his
    // hand after death.
    Weapon& fists = Fists();
    const float damage = fists.Damage;
    Kill(3);
    Hero().Die();
    Play(0.5);
    EXPECT_EQ(Chains(), std::pair(0, 0));
    EXPECT_EQ(fists.Damage, damage);
}

TEST_F(CombosTest, GettingIntoACarEndsTheBuffsAndAtTheWheelOnlyTheOverallChainIsHeard) {
    const float damage = Fists().Damage;
    Kill(3);
    ASSERT_GT(Fists().Damage, damage);
    std::vector<int> heard;
    // The listener is added after the three kills on foot, so whatever it records was sent at the
    // wheel.
    Combos().WeaponComboEvent.Add([&](const ComboInfo& chain) { heard.push_back(chain.ComboMultiplier); });

    SceneObject& car = Build(R"({"layer": "BigDynamic", "RigidBody": {"Mass": 1200}, "DrivableVehicle": {},
                                 "/Hull": {"BoxCollider": {"Center": [0, 0.7, 0], "Size": [1.8, 1.2, 4.4]}}})");
    car.SetPosition(Hero().Position() + Vec3(3, 0, 0));
    Character::PlayerInteractionsManager::Instance()->InstantEnterVehicle(car.Require<Vehicle::DrivableVehicle>(),
                                                                          /*isTransformer=*/false);
    EXPECT_EQ(Fists().Damage, damage);
    Kill();
    EXPECT_EQ(Chains().first, 4);
    EXPECT_TRUE(heard.empty()) << "his weapons are not in his hands";
}

}  // namespace
}  // namespace Game
