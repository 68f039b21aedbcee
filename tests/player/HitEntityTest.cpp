/*
 * Hits, kills and revives a bare entity, with no scene loaded, and compares its health, its events
 * and a recording gauge with exact expectations. The "Rules" object is spawned before the entity
 * is initialised. The tests call the entity and its stat directly and run no frames, so every
 * effect has to show at once.
 */
#include "player/entity/HitEntity.h"

#include "items/displays/CharacterStatDisplay.h"
#include "support/GameTest.h"

namespace Game {
namespace {

class Gauge final : public CharacterStatDisplay {
public:
    float Shown = -1;
    std::vector<float> Changes;

    void UpdateDisplayValue() override { Shown = current; }
    void OnChanged(float amount) override { Changes.push_back(amount); }
};

class HitEntityTest : public GameTest {
protected:
    HitEntityTest() {
        StartProfile();
        Spawn("Rules");
        entity = SceneObject::Create("Dummy").Add<HitEntity>();
        entity->Initialization();
    }

    Ref<HitEntity> entity;
};

TEST_F(HitEntityTest, DefenceAbsorbsItsShareLessThePiercing) {
    Defence bullets;
    bullets.SetValue(DamageType::Bullet, 0.3f);
    const Defence stacked = bullets + bullets * 4;  // 0.3 + 1, within limits that have widened to 2
    // Absorbed is damage times defence less piercing, never below zero. 50 * (0.3 - 0.1) = 10
    // leaves 60 - 40 = 20, while piercing of 0.5 lets all 50 through. A defence of 1.3 turns the
    // hit into a gain: 60 + 50 * 0.3 = 75.
    const std::tuple<Defence, DamageType, float, float> cases[]{
        {bullets, DamageType::Bullet, 0.1f, 20},
        {bullets, DamageType::Bullet, 0.5f, 10},
        {bullets, DamageType::Energy, 0, 10},
        {stacked, DamageType::Bullet, 0, 75},
    };
    for (const auto& [defence, type, piercing, left] : cases) {
        *entity->Defence = defence;
        entity->Health->Set(60);
        entity->OnHit({.Type = type, .Damage = 50, .DefenceReduction = piercing});
        EXPECT_NEAR(entity->Health->Current, left, 1e-4);
    }
}

TEST_F(HitEntityTest, DiesOnceBeforeTheHitIsAnnouncedAndComesBack) {
    std::string heard;
    entity->DiedEvent.Add([&] { heard += "died "; });
    entity->OnHitEvent.Add([&](Ref<HitEntity>) { heard += "hit "; });
    entity->DamageEvent.Add([&](float damage, Ref<HitEntity>) { heard += fmt::format("{} ", damage); });
    entity->ResurrectedEvent.Add([&] { heard += "back "; });

    // Reviving someone alive must stay silent, and so must killing an immortal, though that still
    // records who did it.
    entity->Resurrect();
    entity->Immortal = true;
    entity->Die(entity);
    EXPECT_EQ(entity->LastHitOwner, entity);
    EXPECT_EQ(heard, "");

    entity->Immortal = false;
    entity->Die();
    entity->Die();
    entity->Resurrect();
    // The second Die adds nothing, and death is heard before the hit and its damage.
    EXPECT_EQ(heard, "died hit 200 back ");
    EXPECT_EQ(entity->Health->Current, 100);
}

TEST_F(HitEntityTest, TheDisplayFollowsTheStatAllTheWayToFull) {
    Gauge& gauge = entity->Object().Add<Gauge>();
    CharacterStat& health = *entity->Health;
    health.StatDisplay = gauge;
    health.Setup(150, 0);
    EXPECT_EQ(std::pair(health.Current, gauge.Shown), std::pair(150.f, 100.f));
    health.Change(-500);
    health.SetAmount(97);
    // Change reports the full -500 asked for, while SetAmount reports nothing.
    EXPECT_THAT(gauge.Changes, testing::ElementsAre(-500));

    health.RegenPerSecond = 2;
    for (int step = 0; step < 25; ++step) health.DoFixedUpdate();
    EXPECT_NEAR(health.Current, 98, 1e-3);
    // 25 steps add 1, so one step adds 0.04. The gauge still shows the value after the first step
    // while the stat is at 98, but reaching full must refresh it.
    EXPECT_NEAR(gauge.Shown, 97.04f, 1e-3);
    for (int step = 0; step < 100; ++step) health.DoFixedUpdate();
    EXPECT_EQ(std::pair(health.Current, gauge.Shown), std::pair(100.f, 100.f));
}

}  // namespace
}  // namespace Game
