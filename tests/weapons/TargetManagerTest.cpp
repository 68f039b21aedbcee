/*
 * Checks where the crosshair settles and what a shot reports when it is cast from a given point or
 * from the camera. The constructor stands the hero at z = 4 and the stranger at z = 10; their
 * boxes are one metre deep, so the stranger's near face lies at z = 9.5, which the expected
 * distances build on. Each test then changes what it is about, such as the stranger's life, his
 * side, auto aim or the place of a muzzle.
 */
#include "weapons/aiming/TargetManager.h"

#include "foundation/profile/BaseProfile.h"
#include "npc/factions/FactionsManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "player/entity/HitEntity.h"
#include "support/GameTest.h"
#include "weapons/RangedWeapon.h"

namespace Game {
namespace {

// The attacks do nothing, because the tests need a gun only for its muzzle and its settings.
class Gun final : public RangedWeapon {
    void Attack(HitEntity&) override {}
    void Attack(HitEntity&, Vec3) override {}
    void Attack(HitEntity&, HitEntity&) override {}
};

/// The camera is at the origin, and looks along z through the hero at a stranger.
class TargetManagerTest : public GameTest {
protected:
    TargetManagerTest() {
        LoadScene("Managers");
        Spawn("Rules");
        hero = Person(Faction::Player, {0, -1, 4});
        stranger = Person(Faction::Civilian, {0, -1, 10});
        Build(R"({"extends": "Canvas", "/Crosshair": {"extends": "Crosshair"}, "/Aiming": {"extends": "Aiming",
            "TargetManager": {"CrosshairImage": "Crosshair/Sight", "CrosshairStart": "Crosshair/Rest"}}})");
        targets = TargetManager::Instance();
        Frames(2);
    }

    HitEntity& Person(Faction faction, Vec3 feet) {
        // The box reaches from the feet to 2 metres up, so feet at y = -1 bring its middle level
        // with the camera.
        SceneObject& body = Build(R"({"layer": "Character", "HitEntity": {"NpcShootVectorOffset": [0, 1.5, 0]},
            "BoxCollider": {"Center": [0, 1, 0], "Size": [1, 2, 1]}})");
        body.SetPosition(feet);
        HitEntity& entity = body.Require<HitEntity>();
        entity.Faction = faction;
        return entity;
    }

    Vec2 Middle() const { return Camera::Main()->PixelRect().Center(); }

    Ref<HitEntity> hero, stranger;
    Ref<TargetManager> targets;
};

TEST_F(TargetManagerTest, TheCrosshairLooksPastTheHeroAndSettlesOnTheTargetWhileItLives) {
    EXPECT_THAT(targets->CurrCrosshairPosition(), IsNear(Middle(), 15));  // it does not fly in from a corner
    Play(1);
    EXPECT_EQ(targets->AutoAimTarget, &stranger->Object());
    const Vec2 chest(Camera::Main()->WorldToScreen(stranger->AimPoint()));
    EXPECT_THAT(targets->CurrCrosshairPosition(), IsNear(chest, 1));
    EXPECT_EQ(targets->CrosshairImage->Color, Color(1, 0, 0, 1));

    // The flag is set directly, without a death being played, and that alone must release the
    // crosshair.
    stranger->Dead = true;
    Play(1);
    EXPECT_FALSE(targets->AutoAimTarget);
    EXPECT_THAT(targets->CurrCrosshairPosition(), IsNear(Middle(), 1));
    EXPECT_EQ(targets->CrosshairImage->Color, targets->CrosshairColor);
}

TEST_F(TargetManagerTest, WithoutAutoAimTheCrosshairRestsAndTheChoiceIsStored) {
    // Auto aim first gets time to pull the crosshair to the stranger, so that its return to the
    // middle means something.
    Play(1);
    targets->ChangeAutoAim();
    Play(1);
    EXPECT_THAT(targets->CurrCrosshairPosition(), IsNear(Middle(), 0.1f));
    EXPECT_EQ(targets->CrosshairImage->Color, targets->CrosshairColor);
    // The default passed here is true, so false can come only from a stored value.
    EXPECT_FALSE(BaseProfile::ResolveValue("AutoAim", true));
}

TEST_F(TargetManagerTest, OnlyTheLivingWhoAreNoFriendsAreEnemies) {
    // The shot starts inside the hero's own box, and its direction is three units long on purpose:
    // the length must not scale the distance, which stays 9.5 - 4 = 5.5.
    const auto shoot = [&] { return targets->ShootFromAt(*hero, {0, 0, 4}, Forward * 3.f, 0); };
    EXPECT_EQ(shoot().TargetType, TargetType::Enemy);
    EXPECT_NEAR(shoot().RayLength, 5.5f, 0.01f);

    stranger->Dead = true;
    EXPECT_EQ(shoot().TargetType, TargetType::Default);
    stranger->Dead = false;
    FactionsManager::Instance()->ChangePlayerRelations(Faction::Civilian, Relations::Friendly);
    EXPECT_EQ(shoot().TargetType, TargetType::Default);
    // A friend is still reported as the one who was hit; only the kind of target changes.
    EXPECT_EQ(shoot().HitEntity, stranger);

    // Cast from the camera, the ray meets the hero himself: his object is named, but he does not
    // count as an entity hit by his own shot.
    const CastResult own = targets->ShootFromAt(*hero, Zero, Forward, 0);
    EXPECT_EQ(own.TargetObject, &hero->Object());
    EXPECT_FALSE(own.HitEntity);

    const CastResult miss = targets->ShootFromAt(*hero, Zero, Up, 0);
    EXPECT_EQ(miss.TargetType, TargetType::None);
    // A shot that meets nothing ends at the camera's far clip distance along its direction.
    EXPECT_THAT(miss.HitPosition, IsNear(Up * Camera::Main()->FarClip, 0.01f));
}

TEST_F(TargetManagerTest, AShotGoesThroughATriggerToTheBodyBehindIt) {
    // Such as the zone under a body lying on the ground, which tells when it may get up.
    Build(R"({"layer": "SmallDynamic", "SphereCollider": {"Radius": 1, "IsTrigger": true}})").SetPosition({0, 0, 7});
    // The sphere spans z = 6 to 8 and lies across the path, yet the distance is the same 5.5 as
    // without it.
    const CastResult shot = targets->ShootFromAt(*hero, {0, 0, 4}, Forward, 0);
    EXPECT_EQ(shot.HitEntity, stranger);
    EXPECT_NEAR(shot.RayLength, 5.5f, 0.01f);

    // Nor does the crosshair settle on it: aimed at it, a gun off to the side would miss what lies behind.
    targets->ChangeAutoAim();
    Gun& gun = SceneObject::Create("Gun").Add<Gun>();
    gun.Muzzle = gun.Object();
    // Aimed at the sphere's near side at z = 6, a shot from here would be at x = -1.75 by z = 9.5,
    // well outside the stranger's half width of 0.5.
    gun.Object().SetPosition({0.5f, 0, 5});
    EXPECT_EQ(targets->ShootFromCamera(*hero, Zero, gun).HitEntity, stranger);
}

TEST_F(TargetManagerTest, AShotGoesFromTheBodyToWhatIsUnderTheCrosshairUnlessThatIsBehindTheMuzzle) {
    // With auto aim off, the crosshair rests in the middle and the aim point is straight ahead of
    // the camera.
    targets->ChangeAutoAim();
    Gun& gun = SceneObject::Create("Gun").Add<Gun>();
    gun.Muzzle = gun.Object();
    gun.Object().SetPosition({0.4f, 3, 6});
    const Vec3 aimPoint(0, 0, 9.5f);
    // A humanoid's shot starts at the muzzle's x, at the hold height above his feet at y = -1, and
    // at the hero's z. The gun's own height of 3 and z of 6 do not enter into it.
    const Vec3 inBody(0.4f, targets->HumanoidWeaponHoldPosition.y - 1, 4);

    const CastResult shot = targets->ShootFromCamera(*hero, Zero, 0, gun, /*humanoidShoot=*/true);
    EXPECT_EQ(shot.HitEntity, stranger);
    EXPECT_THAT(shot.HitVector, IsNear(Normalized(aimPoint - inBody), 0.01f));

    // Turned round, the muzzle has the aim point behind it, so the shot runs parallel to the
    // camera's look and not towards that point.
    gun.Object().SetEuler({0, 180, 0});
    EXPECT_THAT(targets->ShootFromCamera(*hero, Zero, gun).HitVector, IsNear(Forward, 0.001f));
    // With this flag the muzzle's facing no longer matters, and the shot reaches the aim point
    // again.
    gun.IgnoreMuzzleDirection = true;
    EXPECT_THAT(targets->ShootFromCamera(*hero, Zero, gun).HitPosition, IsNear(aimPoint, 0.02f));
}

}  // namespace
}  // namespace Game
