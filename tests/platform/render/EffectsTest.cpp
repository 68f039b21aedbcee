/*
 * Runs particles, trails, lines and markers, and checks them in two ways: by their own counts,
 * lengths and bounds, and by colours read from the drawn picture. The effects are built from JSON
 * text, then moved and played for set times or frames. Expected values follow from rate, speed and
 * life, and some rest on defaults such as a Duration of one second, so a changed default can break
 * them.
 */
#include "platform/render/Environment.h"
#include "platform/render/RenderTest.h"
#include "platform/render/effects/LineRenderer.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/render/effects/TrailRenderer.h"
#include "platform/render/flat/WorldSprite.h"
#include "platform/system/Window.h"

namespace Platform {
namespace {

class EffectsTest : public RenderTest {
protected:
    ParticleSystem& Particles(std::string_view fields) {
        return Build(fmt::format(R"({{"ParticleSystem": {{{}}}}})", fields)).Require<ParticleSystem>();
    }
};

TEST_F(EffectsTest, EmitsByRateAndBurstAndFinishesUnseen) {
    // With a Duration of one second, 10.1 a second gives 25 in 2.5 s, 10 when it does not loop,
    // and 15 after a delay of 1 s. The bursts come round at 0, 1 and 2 and at 0.7 and 1.7: 3 * 3 +
    // 2 * 10 = 29.
    const std::pair<const char*, int> countsAfterTwoAndAHalfSeconds[] = {
        {R"("Rate": 10.1)", 25},
        {R"("Rate": 10.1, "Loop": false)", 10},
        {R"("Rate": 10.1, "Delay": 1)", 15},
        {R"("Rate": 1000, "MostParticles": 40)", 40},
        {R"("Bursts": [[0, 3], [0.7, 10]])", 29},
        {R"("Bursts": [[0, 3]], "Loop": false, "Duration": 0.001)", 3},
        {R"("Rate": 10, "PlayOnEnable": false)", 0},
    };
    // Drawn from a copy, which leaves the game's own stream where it is. At the end that stream
    // must still give this number, so particles may not draw from it.
    const std::uint64_t gameChance = RandomStream(Random).Next();
    for (const auto& [fields, count] : countsAfterTwoAndAHalfSeconds) {
        ParticleSystem& system = Particles(fmt::format(R"("Life": [3, 4], {})", fields));
        Play(2.5);
        EXPECT_EQ(system.ParticleCount(), count) << fields;
        system.Stop();
        Frames();
        EXPECT_EQ(system.ParticleCount(), count) << fields;
        // Outlasts the longest life of 4 s, while the shortest, 3 s, is longer than the time
        // counted above, so no particle had died by then.
        Play(4.1);
        EXPECT_FALSE(system.IsAlive()) << fields;
    }
    EXPECT_EQ(Random.Next(), gameChance);
    EXPECT_FALSE(Window::Current().IsOpen());
}

TEST_F(EffectsTest, EmitsWhileStoppedPausesWithTheGameAndEndsWithItsObject) {
    SceneObject& effect = Build(R"({"ParticleSystem": {"PlayOnEnable": false, "Speed": 10},
                                    "/Child": {"ParticleSystem": {"PlayOnEnable": false, "Rate": 60}}})");
    ParticleSystem &system = effect.Require<ParticleSystem>(), &child = effect.Child(0).Require<ParticleSystem>();
    system.Emit(5);
    Frames(31);
    EXPECT_THAT(system.WorldBounds().Center(), IsNear(Vec3(0, 0, 5), 0.01f));
    Time::SetScale(0);
    Play(2);
    EXPECT_EQ(system.ParticleCount(), 5);
    Time::SetScale(1);

    system.Play();
    Frames(10);
    EXPECT_GT(child.ParticleCount(), 5);
    system.Clear();
    EXPECT_EQ(system.ParticleCount() + child.ParticleCount(), 0);
    EXPECT_TRUE(child.IsEmitting());

    Frames(10);
    // Switching the object off ends its particles, and with PlayOnEnable false nothing starts
    // again.
    effect.SetActive(false);
    effect.SetActive(true);
    EXPECT_FALSE(child.IsAlive());
}

TEST_F(EffectsTest, ParticlesStayInTheWorldOrFollowTheirObject) {
    for (bool inWorld : {true, false}) {
        ParticleSystem& system = Particles(fmt::format(R"("Life": 9, "Gravity": 2, "InWorldSpace": {})", inWorld));
        system.Object().SetEuler({90, 0, 0});
        system.Emit(1);
        system.Object().SetPosition({7, 0, 0});
        Frames(61);
        // In one second a pull of 2 moves the particle by 2 / 2 = 1, straight down in the world
        // although the emitter is tilted. The emitter's move to x = 7 carries along only particles
        // kept in its own space.
        EXPECT_THAT(system.WorldBounds().Center(), IsNear(Vec3(inWorld ? 0 : 7, -1, 0), 0.03f));
    }
}

TEST_F(EffectsTest, AFastEmitterLeavesAnEvenStream) {
    ParticleSystem& system = Particles(R"("RatePerMetre": 1, "Life": 9)");
    // The frame before the move gives the emitter a place to measure from. The jump of 10.5 m then
    // owes 10 particles, spread from x = 1 to 10 and not heaped at its end.
    Frames();
    system.Object().SetPosition({10.5f, 0, 0});
    Frames();
    EXPECT_EQ(system.ParticleCount(), 10);
    EXPECT_NEAR(system.WorldBounds().Min.x, 1, 0.01f);
    EXPECT_NEAR(system.WorldBounds().Max.x, 10, 0.01f);
}

TEST_F(EffectsTest, ATracersTrailEndsWhereItsParticleDid) {
    ParticleSystem& tracer = Particles(R"("Speed": 100, "Life": 0.08, "Size": 0.5, "Trail": {"LifeShare": 1})");
    tracer.Object().SetWorldPose({{-4, 0, 6}, FromEuler(0, 90, 0)});
    tracer.Emit(1);
    tracer.Stop();
    Frames(8);
    const Picture picture = Renderer::Capture();
    // At speed 100 a life of 0.08 s ends 8 m on, at x = 4. By now the tail has passed -2, and
    // nothing may show beyond the end.
    for (const auto& [x, brightness] : {std::pair(-2.f, 0.f), {0.5f, 1.f}, {3.7f, 1.f}, {4.4f, 0.f}})
        EXPECT_THAT(ColorAt(picture, {x, 0, 6}), IsNear(Vec3(brightness), 0.03f)) << "at " << x;
    Frames(4);
    EXPECT_FALSE(tracer.IsAlive());
}

TEST_F(EffectsTest, ATrailFollowsRunsOutAndStartsAfreshWhenCleared) {
    TrailRenderer& trail = Build(R"({"TrailRenderer": {"Life": 0.5}})").Require<TrailRenderer>();
    const auto travel = [&](int frames) {
        for (int i = 0; i < frames; ++i, Frames()) trail.Object().SetPosition(trail.Position() + Right * 0.1f);
    };
    travel(60);
    // A life of 0.5 s keeps the last 30 frames of 0.1 m each.
    EXPECT_NEAR(trail.Length(), 3, 0.05f);
    Play(0.6);
    EXPECT_EQ(trail.Length(), 0);
    travel(10);
    EXPECT_NEAR(trail.Length(), 1, 0.05f);

    trail.Clear();
    trail.Object().SetPosition({500, 0, 0});
    travel(3);
    // Three points make two spans of 0.1, with no streak from the place before the jump.
    EXPECT_NEAR(trail.Length(), 0.2f, 0.05f);
}

TEST_F(EffectsTest, ALineShowsItsShareFromTheHeadAndACordIsLitFromTheSide) {
    LineRenderer& line =
        Build(R"({"LineRenderer": {"Width": 0.5, "Points": [[-4, 0, 6], [4, 0, 6]]}})").Require<LineRenderer>();
    // Half of the 8 m shows, counted from the first point, so the line ends at x = 0.
    line.Progress = 0.5f;
    Frames();
    EXPECT_THAT(ColorAt({-3, 0, 6}), Shows(1, 1, 1));
    EXPECT_THAT(ColorAt({-0.2f, 0, 6}), Shows(1, 1, 1));
    EXPECT_THAT(ColorAt({0.5f, 0, 6}), Shows(0, 0, 0));

    line.Progress = 1;
    line.Lit = true;
    Atmosphere& air = Environment::Current();
    const auto brightness = [&](float sunBearing) {
        air.SunHeight = 0;
        air.SunBearing = sunBearing;
        Frames();
        return ColorAt({0, 0, 6}).g;
    };
    // A sun straight along the cord leaves it to the sky; one across it lights the side that faces the camera.
    const float along = brightness(90), across = brightness(180);
    EXPECT_LT(along, 0.9f);
    EXPECT_GT(across, along + 0.1f);
}

TEST_F(EffectsTest, AMarkerGrowsFarAwayToStayReadable) {
    // At a scale of 0.2 the edge is 0.1 from the middle, which is 0.067 of a distance of 1.5. At
    // 40 the LeastScale of 0.1 puts it at 0.05 of the distance.
    WorldSprite& marker =
        Build(R"({"scale": 0.2, "WorldSprite": {"FacesCamera": true, "LeastScale": 0.1}})").Require<WorldSprite>();
    // Its edge, as a share of the distance: near it keeps its own size, and far away that of LeastScale.
    for (const auto& [distance, within, beyond] : {std::tuple(1.5f, 0.05f, 0.08f), {40.f, 0.04f, 0.06f}}) {
        marker.Object().SetPosition({0, 0, distance});
        Frames();
        EXPECT_THAT(ColorAt({distance * within, 0, distance}), Shows(1, 1, 1)) << distance;
        EXPECT_THAT(ColorAt({distance * beyond, 0, distance}), Shows(0, 0, 0)) << distance;
    }
}

TEST_F(EffectsTest, MistakesInContentAreErrors) {
    EXPECT_THAT([&] { Particles(R"("Life": [2, 1])"); }, Raises("Life"));
    EXPECT_THAT([&] { Particles(R"("Bursts": [[1.5, 3]])"); }, Raises("outside the Duration"));
    EXPECT_THAT([&] { Particles(R"("Tint": [[1, "#ffffff"], [0, "#000000"]])"); }, Raises("in order"));
}

}  // namespace
}  // namespace Platform
