#include "platform/render/effects/ParticleSystem.h"
#include "support/GameTest.h"
#include "vehicles/DrivableVehicle.h"
#include "weapons/effects/BaseVFX.h"
#include "weapons/effects/VisualEffectsManager.h"

namespace Game {
namespace {

using Effects::VisualEffectsManager;

constexpr std::string_view EngineFire = "Phased_Effect/Engine_Fire/Car";
constexpr std::string_view GrenadeBlast = "Explosion/Simple_Explosion/Explosion_Medium";
constexpr std::string_view CarBlast = "Explosion/Simple_Explosion/Explosion_Big";

class CarEffectsTest : public GameTest {
protected:
    CarEffectsTest() { LoadScene("Managers"); }

    /// The particles of the effect of that name which plays for `owner`, or for everyone.
    static std::vector<Ref<ParticleSystem>> Systems(std::string_view name, Ref<SceneObject> owner = nullptr) {
        const Ref<Effects::BaseVFX> effect =
            VisualEffectsManager::Instance()->FindInitedEffect(VisualEffectsManager::GetInitializationKey(name, owner));
        if (!effect) return {};
        return effect->Object().GetAllInChildren<ParticleSystem>();
    }

    static int Particles(const std::vector<Ref<ParticleSystem>>& systems) {
        int count = 0;
        for (const Ref<ParticleSystem>& system : systems) count += system->ParticleCount();
        return count;
    }
};

// The vehicles ask for their effects by name: a misspelt one plays nothing, and says nothing either.
TEST_F(CarEffectsTest, AnswerToTheNamesThatTheCarsAskForAndGrowWithTheHarm) {
    // The vehicle stops its splash whenever it is out of the water, so the splash plays here on a place of its own.
    const std::string splash = Build(R"({"DrivableVehicle": {}})").Require<Vehicle::DrivableVehicle>().WaterEffect;
    SceneObject& car = SceneObject::Create("Car");
    SceneObject& engine = SceneObject::Create("Engine");
    VisualEffectsManager& effects = *VisualEffectsManager::Instance();

    // Each grade thickens the smoke, and "None" puts it out.
    int before = 0;
    for (const char* grade : {"Damage/Low", "Damage/Medium", "Damage/Critical"}) {
        effects.PlayPhasedEffect(EngineFire, engine, grade);
        Play(2);
        const int now = Particles(Systems(EngineFire, &engine));
        EXPECT_GT(now, before) << grade;
        before = now;
    }
    effects.PlayPhasedEffect(EngineFire, engine, "None");
    Play(4);
    EXPECT_EQ(Particles(Systems(EngineFire, &engine)), 0);

    // A car's blast reaches half as far again as a grenade's, over the second in which each spreads. Its farthest
    // sparks are those of a few draws, which lie anywhere within a fifth of their mean, and the draws differ with
    // whatever ran before: so the reach is the mean of many blasts.
    constexpr int Blasts = 16;
    const auto reach = [&](std::string_view blast) {
        float sum = 0;
        for (int i = 0; i < Blasts; ++i) {
            effects.EmitExplosionEffect(blast, Zero, Up);
            float widest = 0;
            for (const float end = Time::Now() + 1; Time::Now() < end;) {
                Frames();
                for (const Ref<ParticleSystem>& system : Systems(blast))
                    if (system->ParticleCount() > 0) widest = std::max(widest, system->WorldBounds().Size().x);
            }
            sum += widest;
            Play(1);
        }
        return sum / Blasts;
    };
    EXPECT_GT(reach(CarBlast), 1.4f * reach(GrenadeBlast));

    // It splashes once as the car falls in, and not again while the car asks for it in every step in the water.
    const auto inTheWater = [&](double seconds) {
        for (double time = 0; time < seconds; time += 0.1) {
            effects.PlayEffect(splash, car, {0, -0.5f, 0}, Forward);
            Play(0.1);
        }
        return Particles(Systems(splash, &car));
    };
    EXPECT_GT(inTheWater(0.2), 50);
    EXPECT_EQ(inTheWater(4), 0);
}

}  // namespace
}  // namespace Game
