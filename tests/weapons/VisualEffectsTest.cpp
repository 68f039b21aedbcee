/*
 * Plays visual effects through their manager and checks, by counting particles and pooled objects,
 * that they start, stop and go back to the pool along with their owners. The constructor writes
 * small templates for effects and owners, and Enter loads a scene and adds those effects to its
 * manager. Live finds the running instance by its name and owner. The blood effect exists from the
 * start without an owner, so the counts return to 1 and not to 0.
 */
#include "foundation/pool/PoolManager.h"
#include "platform/content/Template.h"
#include "player/entity/HitEntity.h"
#include "player/locomotion/AnimationController.h"
#include "player/manager/PlayerManager.h"
#include "support/GameTest.h"
#include "weapons/effects/PhasedVFX.h"
#include "weapons/effects/TracerVFX.h"
#include "weapons/effects/TrailedVFX.h"
#include "weapons/effects/VisualEffectsManager.h"

namespace Game::Effects {
namespace {

constexpr std::string_view Blood = "Hit_Effect/Blood";
constexpr std::string_view Swim = "Object_Based/Character_Based/Water/Swim_Medium";
constexpr std::string_view LevelUp = "Object_Based/Character_Based/Level_Up/Small";

// Living particles are counted, so the sum reaches zero only once the last has faded, not when
// emission stops.
int ParticlesUnder(const SceneObject& object) {
    int count = 0;
    for (const Ref<ParticleSystem>& system : object.GetAllInChildren<ParticleSystem>())
        count += system->ParticleCount();
    return count;
}

class VisualEffectsTest : public GameTest {
protected:
    VisualEffectsTest() {
        // The templates must be written before Enter spawns one of them. Their rate and speed are
        // what later tests reckon with: one emission gives 10 particles, and a tracer covers 100
        // metres a second.
        WriteContent({
            {"Owner.template.json", "{}"},
            {"Pack.template.json", R"({"ParticleSystemsPack": {"ParticleSystems": ["."]},
                "ParticleSystem": {"PlayOnEnable": false, "Rate": 9.5, "Speed": 100, "Trail": {}}})"},
            {"Tracer.template.json",
             R"({"extends": "Pack", "TracerVFX": {"EffectType": "Tracer", "ParticleSystemsPacks": ["."]}})"},
            {"Trail.template.json", R"({"extends": "Pack",
                "TrailedVFX": {"EffectType": "Trail", "ParticleSystemsPacks": ["."], "TrailIndependentLifetime": 1}})"},
            {"Boot.template.json", R"({"TriggerableVFX": {"VisualEffect": "Trail"}})"},
            {"Jet.template.json", R"({"VFXTriggerableOnFly": {"VisualEffect": "Trail"}})"},
            {"Fire.template.json", R"({"/Low": {"extends": "Pack"}, "/High": {"extends": "Pack"}, "PhasedVFX": {
                "EffectType": "Fire", "Phases": ["Low", "High"], "ParticleSystemsPacks": ["Low", "High"],
                "QueueInstedOfRandom": true}})"},
            {"More.template.json", R"({"VisualEffectsManager": {"enabled": false, "VisualEffects": [
                {"InitiatingObject": "template:Tracer"}, {"InitiatingObject": "template:Trail"},
                {"InitiatingObject": "template:Fire"}]}})"},
        });
        Enter("Managers");
    }

    void Enter(std::string_view scene) {
        LoadScene(scene);
        // Both references are fetched again after each load, because a new scene brings its own
        // managers.
        effects = VisualEffectsManager::Instance();
        pool = PoolManager::Instance();
        // The manager in this template is disabled and only carries the list; its entries are
        // added to the scene's manager, which does the work.
        for (const auto& package : Spawn("More").Require<VisualEffectsManager>().VisualEffects) {
            effects->VisualEffects.push_back(package);
        }
        Frames();
    }

    SceneObject& Take(std::string_view name) { return *pool->GetFromPool(Ref(&Template::Load(name))); }

    Ref<BaseVFX> Live(std::string_view name, Ref<SceneObject> owner = nullptr) const {
        return effects->FindInitedEffect(VisualEffectsManager::GetInitializationKey(name, owner));
    }

    Ref<VisualEffectsManager> effects;
    Ref<PoolManager> pool;
};

TEST_F(VisualEffectsTest, EveryHitSpraysFromTheOneInstanceMadeAtTheStart) {
    ASSERT_TRUE(Live(Blood));
    SceneObject& blood = Live(Blood)->Object();
    HitEntity& victim = SceneObject::Create("Victim").Add<HitEntity>();
    // The victim takes several hits, and must not die of them halfway through the test.
    victim.Immortal = true;

    // Water damage draws no blood.
    victim.OnHit({.Type = DamageType::Water});
    EXPECT_EQ(ParticlesUnder(blood), 0);
    victim.OnHit({.Position = {1, 2, 3}, .Vector = Right});
    const int ofOneHit = ParticlesUnder(blood);
    EXPECT_GT(ofOneHit, 0);
    victim.OnHit({.Position = {4, 5, 6}});
    // No time passes between the hits, so the first spray is still alive and the second adds to it
    // on the same instance.
    EXPECT_EQ(ParticlesUnder(*blood.FindChild("Plain")), 2 * ofOneHit);
    EXPECT_THAT(blood.Position(), IsNear(Vec3(4, 5, 6), 1e-4f));
    // The blood faces against the blow: the first hit came along Right. The second gives no
    // direction, so the facing stays as it was.
    EXPECT_THAT(blood.Forward(), IsNear(Left, 1e-4f));

    victim.OnHit({.Position = One, .IsCritical = true});
    EXPECT_GT(ParticlesUnder(*blood.FindChild("Critical")), ofOneHit);
}

TEST_F(VisualEffectsTest, UnknownNamesWrongKindsAndStopsLeaveNothingBehind) {
    SceneObject& owner = Take("Owner");
    // The count is taken after the owner left the pool, so any rise below would come from an
    // effect.
    const int inUse = pool->ItemInUseCount();
    effects->PlayEffect("None", owner);
    // Names are matched by case, so this spelling finds nothing.
    effects->EmitParentedEffect("hit_effect/blood", owner);
    effects->StopEffect(Swim, owner);
    // A trail has no phases and a phased effect is no trail, so each call must be turned down
    // without taking an instance from the pool.
    effects->PlayPhasedEffect("Trail", owner, "Low");
    effects->PlayTrailedEffect("Fire", owner);
    EXPECT_EQ(effects->InitedCount(), 1);
    EXPECT_EQ(pool->ItemInUseCount(), inUse);
}

TEST_F(VisualEffectsTest, AnEffectGoesBackWithItsOwnerAndPlaysAgainForTheNext) {
    // The second round shows that an effect which went back with one owner can be taken out and
    // played for the next.
    for (int life = 0; life < 2; ++life) {
        SceneObject& owner = Take("Owner");
        effects->PlayEffect(Swim, owner);
        effects->PlayPhasedEffect("Fire", owner, "High");
        Play(1);
        EXPECT_GT(ParticlesUnder(Live(Swim, owner)->Object()), 0) << life;
        // The effects hang below their owner, so its particles can be counted there, and returning
        // it has to deal with them too.
        EXPECT_GT(ParticlesUnder(owner), 0) << life;

        pool->ReturnToPool(owner);
        EXPECT_EQ(effects->InitedCount(), 1);
        EXPECT_EQ(pool->ItemInUseCount(), 1);
    }
}

TEST_F(VisualEffectsTest, AnOwnerTakesAlongOnlyWhatIsStillItsOwn) {
    SceneObject& first = Take("Owner");
    SceneObject& second = Take("Owner");
    effects->PlayEffect(Swim, first);
    // The effect goes back ahead of its owner, and the pool may then hand the same instance to the
    // second one. Returning the first owner must not take it away from there.
    pool->ReturnToPool(Live(Swim, first));
    effects->PlayEffect(Swim, second);
    pool->ReturnToPool(first);
    ASSERT_TRUE(Live(Swim, second));
    EXPECT_TRUE(Live(Swim, second)->IsPlaying());
}

TEST_F(VisualEffectsTest, EffectsOutlastADeactivationButNotTheEndOfTheirOwner) {
    SceneObject& owner = SceneObject::Create("Hero");
    effects->PlayPhasedEffect("Fire", owner, "Low");
    effects->PlayEffect(Swim, owner);
    // The reference is kept because Live no longer finds the effect once its owner is gone.
    const Ref<BaseVFX> wake = Live(Swim, owner);
    owner.SetActive(false);
    owner.SetActive(true);
    Play(0.5);
    EXPECT_GT(ParticlesUnder(owner), 0);

    // This owner was never in the pool and is destroyed outright, so its effects must get back to
    // the pool without the owner being returned.
    owner.Destroy();
    Play(1);
    EXPECT_FALSE(wake->Object().IsActive());
    EXPECT_EQ(effects->InitedCount(), 1);
    EXPECT_EQ(pool->ItemInUseCount(), 1);
}

TEST_F(VisualEffectsTest, ALevelUpEndsByItselfAndCanBePlayedAgain) {
    SceneObject& hips = SceneObject::Create("Hips");
    // The same hips are used twice: after 3 seconds the effect must have ended without a stop, and
    // it must be ready to play again.
    for (int level = 0; level < 2; ++level) {
        effects->PlayParentedEffect(LevelUp, hips);
        Play(0.5);
        EXPECT_GT(ParticlesUnder(hips), 0) << level;
        Play(2.5);
        EXPECT_EQ(ParticlesUnder(hips), 0) << level;
    }
}

TEST_F(VisualEffectsTest, ATracerLivesForTheLengthOfItsShot) {
    effects->EmitTracerEffect("Tracer", Zero, Right, 50);
    ParticleSystem& system = Live("Tracer")->Require<ParticleSystem>();
    EXPECT_EQ(system.ParticleCount(), 1);
    // A shot of 50 metres at 100 metres a second lives for 0.5 seconds.
    EXPECT_FLOAT_EQ(system.Life.Max, 0.5f);
    EXPECT_FLOAT_EQ(system.Trail->LifeShare, 0.2f);

    // A length of zero stands for a shot that hit nothing.
    effects->EmitTracerEffect("Tracer", Zero, Right, 0);
    EXPECT_FLOAT_EQ(system.Life.Max, 10);  // to the far clip plane
}

TEST_F(VisualEffectsTest, PacksAreTakenInTurnOrByPhase) {
    SceneObject& owner = Take("Owner");
    // The packs are taken in turn, Low, High, Low, at 10 particles each, which gives 20 and 10.
    for (int i = 0; i < 3; ++i) effects->EmitParentedEffect("Fire", owner);
    ParticleSystem& low = owner.FindDescendant("Low")->Require<ParticleSystem>();
    ParticleSystem& high = owner.FindDescendant("High")->Require<ParticleSystem>();
    EXPECT_EQ(low.ParticleCount(), 20);
    EXPECT_EQ(high.ParticleCount(), 10);

    // Each phase must stop the one before it. A name that is not listed stops both packs, and High
    // must start again after that.
    for (const std::string_view phase : {"Low", "High", "Unlisted", "High", "None"}) {
        effects->PlayPhasedEffect("Fire", owner, phase);
        EXPECT_EQ(low.IsEmitting(), phase == "Low") << phase;
        EXPECT_EQ(high.IsEmitting(), phase == "High") << phase;
    }
}

TEST_F(VisualEffectsTest, ATrailFadesWhereItWasStoppedWhileTheNextOneStarts) {
    SceneObject& boot = Take("Boot");
    Frames();
    effects->PlayTrailedEffect("Trail", boot);
    // The first trail is held by reference, since the name and owner lead to the second one as
    // soon as that is played.
    const Ref<BaseVFX> old = Live("Trail", boot);
    effects->StopTrailedEffect("Trail", boot);
    effects->PlayTrailedEffect("Trail", boot);
    EXPECT_NE(Live("Trail", boot), old);
    // The stopped trail is taken off the boot, so it fades in place while the boot moves on.
    EXPECT_FALSE(old->Object().Parent());
    EXPECT_FALSE(old->IsPlaying());

    // The boot's trigger ends the second one.
    pool->ReturnToPool(boot);
    // A trail outlives its stop by 1 second: at 0.9 both trails and the blood are still in use, at
    // 1.1 only the blood.
    Play(0.9);
    EXPECT_EQ(pool->ItemInUseCount(), 3);
    Play(0.2);
    EXPECT_EQ(pool->ItemInUseCount(), 1);
}

TEST_F(VisualEffectsTest, AJetBurnsWhileTheHeroFliesUntilItIsPutAway) {
    // This test needs a hero whose flight can be announced, so it moves to a scene with a player.
    Enter("Arena");
    const AnimationController& body = *PlayerManager::Instance()->AnimationController();
    SceneObject& jet = Take("Jet");
    // The frame lets the jet's trigger start before the flight is announced.
    Frames();
    body.StartSuperFlyEvent();
    EXPECT_TRUE(Live("Trail", jet));
    body.StopSuperFlyEvent();
    EXPECT_FALSE(Live("Trail", jet));

    // Once put away, the jet must no longer answer the hero's flight, even though the event is
    // raised again.
    pool->ReturnToPool(jet);
    body.StartSuperFlyEvent();
    EXPECT_FALSE(Live("Trail", jet));
}

TEST_F(VisualEffectsTest, TimedHelpersStartAfreshWhenTheyAreEnabled) {
    SceneObject& object = Build(R"({"ParticleSystem": {"PlayOnEnable": false},
        "FadeOutParticles": {"DelayBeforeFade": 0.5}, "TurnOffIn10sec": {"timeDelay": 2}})");
    // This second must not count once the object has been switched off and on. If it did, the
    // limit of 2 seconds would turn the object off 1 second later, yet it is still active at 1.6
    // and off by 2.1.
    Play(1);
    object.SetActive(false);
    object.SetActive(true);
    Play(1.4);
    EXPECT_TRUE(object.Require<ParticleSystem>().IsEmitting());
    Play(0.2);
    EXPECT_FALSE(object.Require<ParticleSystem>().IsEmitting());
    EXPECT_TRUE(object.IsActive());
    Play(0.5);
    EXPECT_FALSE(object.IsActive());
}

}  // namespace
}  // namespace Game::Effects
