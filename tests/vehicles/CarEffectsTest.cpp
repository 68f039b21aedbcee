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
    const std::string splash = Build(R"({"DrivableVehicle": {}})").Require<Vehicle::DrivableVehicle>().WaterEffect;
    SceneObject &engine = SceneObject::Create("Engine"), &sinking = SceneObject::Create("Car");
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

    // A car's blast throws out more than a grenade's, and leaves smoke rising after the grenade's has gone.
    const auto blast = [&](std::string_view name) {
        effects.EmitExplosionEffect(name, Zero, Up);
        Play(0.3);
        const int early = Particles(Systems(name));
        Play(2.2);
        return std::pair{early, Particles(Systems(name))};
    };
    const auto [grenade, grenadeLater] = blast(GrenadeBlast);
    const auto [car, carLater] = blast(CarBlast);
    EXPECT_GT(car, grenade + 10);
    EXPECT_GT(carLater, grenadeLater + 5);

    // It splashes once as the car falls in, and not again while the car asks for it in every step in the water.
    const auto inTheWater = [&](double seconds) {
        for (double time = 0; time < seconds; time += 0.1) {
            effects.PlayEffect(splash, sinking, {0, -0.5f, 0}, Forward);
            Play(0.1);
        }
        return Particles(Systems(splash, &sinking));
    };
    EXPECT_GT(inTheWater(0.2), 50);
    EXPECT_EQ(inTheWater(4), 0);
}

}  // namespace
}  // namespace Game
