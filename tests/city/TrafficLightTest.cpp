#include "city/traffic/TrafficLight.h"

#include "support/GameTest.h"

namespace Game::Traffic {
namespace {

using Color = TrafficLight::TrafficLightColor;

/// A light of red 10 s, yellow 2 s and green 10 s, each colour a lamp of its own.
class TrafficLightTest : public GameTest {
protected:
    Ref<TrafficLight> Light(bool redFirst, float red = 10, float yellow = 2, float green = 10) {
        SceneObject& object = Build(fmt::format(R"({{"active": false,
            "TrafficLight": {{"RedFirst": {}, "LightAndObjects": [
                {{"TrafficLight": "Red", "ActiveTime": {}, "Objects": ["Red"]}},
                {{"TrafficLight": "Yellow", "ActiveTime": {}, "Objects": ["Yellow"]}},
                {{"TrafficLight": "Green", "ActiveTime": {}, "Objects": ["Green"]}}]}},
            "/Red": {{}}, "/Yellow": {{}}, "/Green": {{}}}})",
                                                redFirst, red, yellow, green));
        return object.Require<TrafficLight>();
    }

    void PlayUntil(double time) {
        while (Time::ExactNow() < time - Time::Tolerance) Frames();
    }

    /// The colour that it shows, which must be the one lamp that is lit.
    static Color Showing(const TrafficLight& light) {
        int lit = 0;
        for (const char* lamp : {"Red", "Yellow", "Green"}) lit += light.Object().FindChild(lamp)->IsActiveSelf();
        EXPECT_EQ(lit, light.CurrentColor() == Color::None ? 0 : 1);
        return light.CurrentColor();
    }
};

TEST_F(TrafficLightTest, ColoursPingPongAndALightWithoutRedFirstRunsAPassBehind) {
    const Ref<TrafficLight> redFirst = Light(true), greenFirst = Light(false);
    redFirst->Object().SetActive(true);
    greenFirst->Object().SetActive(true);
    EXPECT_FLOAT_EQ(redFirst->CycleTime(), 12);

    const std::vector<std::tuple<double, Color, Color>> schedule{
        {0.5, Color::Red, Color::Green},      {4.9, Color::Red, Color::Green},  {5.1, Color::Yellow, Color::Yellow},
        {6.9, Color::Yellow, Color::Yellow},  {7.1, Color::Green, Color::Red},  {16.9, Color::Green, Color::Red},
        {17.1, Color::Yellow, Color::Yellow}, {19.1, Color::Red, Color::Green}, {28.9, Color::Red, Color::Green},
        {29.1, Color::Yellow, Color::Yellow}, {31.1, Color::Green, Color::Red},
    };
    for (const auto& [time, first, second] : schedule) {
        PlayUntil(time);
        EXPECT_EQ(Showing(*redFirst), first) << "at " << time << " s";
        EXPECT_EQ(Showing(*greenFirst), second) << "at " << time << " s";
    }
}

// A light switched on at any moment, as its sector is shown, keeps in step with one that has run all along. One
// switched on in the half of a colour before the sequence turns round must hold it for the whole of its next pass.
TEST_F(TrafficLightTest, ALightSwitchedOnLateOrAgainKeepsInStep) {
    const Ref<TrafficLight> reference = Light(true);
    reference->Object().SetActive(true);
    constexpr double Period = 24;  // s: red to green and back
    // Moments within a period: the middle of a colour, or the half of one before the sequence turns round.
    for (const double moment : {2.0, 6.0, 10.0, 11.5, 13.0, 22.0, 23.5}) {
        const Ref<TrafficLight> late = Light(true);
        const double switchedOn = std::floor(Time::ExactNow() / Period + 1) * Period + moment;
        PlayUntil(switchedOn);
        late->Object().SetActive(true);
        for (double time = switchedOn; time < switchedOn + 50; time += 0.5) {
            PlayUntil(time);
            ASSERT_EQ(Showing(*late), reference->CurrentColor()) << "switched on at " << moment << " s, at " << time;
        }
        // Its sector is hidden and shown again.
        late->Object().SetActive(false);
        PlayUntil(Time::ExactNow() + 7.3);
        late->Object().SetActive(true);
        Frames();
        EXPECT_EQ(late->CurrentColor(), reference->CurrentColor());
    }
}

// Either would hold a junction at one colour for good, and its traffic with it if that colour stops it.
TEST_F(TrafficLightTest, ALightWithoutTimesOrWithItsColoursOutOfOrderIsRefusedByName) {
    const std::pair<std::string_view, std::string_view> mistakes[]{
        {R"({"TrafficLight": "Red", "ActiveTime": 0}, {"TrafficLight": "Yellow", "ActiveTime": 0},
            {"TrafficLight": "Green", "ActiveTime": 0})",
         "needs an ActiveTime"},
        {R"({"TrafficLight": "Green", "ActiveTime": 10}, {"TrafficLight": "Yellow", "ActiveTime": 2},
            {"TrafficLight": "Red", "ActiveTime": 10})",
         "entry 0 is Green"},
    };
    for (const auto& [entries, problem] : mistakes) {
        const std::string json =
            fmt::format(R"({{"/Junction7": {{"TrafficLight": {{"LightAndObjects": [{}]}}}}}})", entries);
        EXPECT_THAT([&] { Build(json, "Lights"); }, Raises("Junction7")) << problem;
        EXPECT_THAT([&] { Build(json, "Lights"); }, Raises(std::string(problem)));
    }
}

}  // namespace
}  // namespace Game::Traffic
