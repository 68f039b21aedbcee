/*
 * Checks weapons inside a loaded scene: the defaults that a weapon takes by its archetype, the
 * slot that a weapon set offers for a type, and the fists that a controller puts in its owner's
 * hand. Objects come from JSON or templates, on a fixture that loads the `Managers` scene first.
 */
#include "player/entity/HitEntity.h"
#include "support/GameTest.h"
#include "weapons/MeleeWeapon.h"
#include "weapons/WeaponController.h"

namespace Game {
namespace {

class WeaponTest : public GameTest {
protected:
    WeaponTest() { LoadScene("Managers"); }
};

TEST_F(WeaponTest, WhatATemplateLeavesAtZeroIsFilledInAtTheStart) {
    const std::pair<std::string, float> reaches[]{{"Ranged", 1000}, {"Grenade", 1000}, {"Melee", 1}, {"None", 0}};
    for (const auto& [archetype, reach] : reaches) {
        Weapon& weapon = Build(R"({"MeleeWeapon": {"Archetype": ")" + archetype + R"("}})").Require<Weapon>();
        Frames();
        EXPECT_EQ(weapon.AttackDistance, reach) << archetype;
        EXPECT_EQ(weapon.Damage, 1);
        EXPECT_EQ(weapon.AttackDelay, 1);
    }
}

TEST_F(WeaponTest, OnlyTheSearchForAnIndexTakesAUniversalSlot) {
    using enum WeaponSlotTypes;
    const Ref<Weapon> bat = Spawn("Fists").Get<Weapon>();
    WeaponSet set{.Slots = {{None}, {Melee, bat}, {Universal}, {Main}}};
    // The Universal slot at 2 comes before the Main one at 3. The search for an index takes it;
    // the search for a pointer passes it over.
    EXPECT_EQ(set.GetEmptySlotOfTypeInt(Main), 2);
    EXPECT_EQ(set.GetEmptySlotOfType(Main), &set.Slots[3]);
    EXPECT_EQ(set.GetEmptySlotOfType(Melee), nullptr);
    EXPECT_EQ(set.FirstSlotOfType(Heavy), WeaponSet::NoSlot);
    // Indexes outside the set, -1 and 4, count as empty, as does the None slot at 0.
    for (const int index : {-1, 0, 1, 4}) EXPECT_EQ(set.SlotIsEmpty(index), index != 1) << index;
}

TEST_F(WeaponTest, TheFistsAreInHandFromTheStartAndHurtInTheirOwnersName) {
    Spawn("Rules");
    // The fists start inactive, so finding them active below shows that the controller switched
    // them on.
    SceneObject& body = Build(R"({"HitEntity": {}, "/Fists": {"extends": "Fists", "active": false},
        "WeaponController": {"WeaponSet": {"Slots": [{"WeaponInstance": "Fists"}]}}})");
    HitEntity& victim = SceneObject::Create("Victim").Add<HitEntity>();
    victim.Initialization();
    WeaponController& controller = body.Require<WeaponController>();
    controller.Initialization();

    Weapon& fists = *controller.CurrentWeapon();
    EXPECT_TRUE(fists.Object().IsActive());
    ASSERT_EQ(fists.WeaponOwner(), body.Get<HitEntity>());
    fists.InflictDamageEvent({.Source = fists, .Owner = fists.WeaponOwner(), .Victim = victim});
    EXPECT_EQ(victim.LastDamage, fists.Damage);
    EXPECT_EQ(victim.LastDamageType, DamageType::MeleeHit);
    EXPECT_EQ(victim.LastHitOwner, fists.WeaponOwner());
}

}  // namespace
}  // namespace Game
