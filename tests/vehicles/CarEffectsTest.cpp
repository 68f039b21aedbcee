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
    SceneObject& car = Build(R"({"DrivableVehicle": {}})");
    const std::string splash = car.Require<Vehicle::DrivableVehicle>().WaterEffect;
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

    // A car's blast reaches wider than a grenade's.
    const auto reach = [&](std::string_view blast) {
        effects.EmitExplosionEffect(blast, Zero, Up);
        Play(0.3);
        float widest = 0;
        for (const Ref<ParticleSystem>& system : Systems(blast))
            if (system->ParticleCount() > 0) widest = std::max(widest, system->WorldBounds().Size().x);
        return widest;
    };
    EXPECT_GT(reach(CarBlast), 1.3f * reach(GrenadeBlast));

    effects.PlayEffect(splash, car);
    Play(0.2);
    EXPECT_GT(Particles(Systems(splash, &car)), 50);
}

}  // namespace
}  // namespace Game
