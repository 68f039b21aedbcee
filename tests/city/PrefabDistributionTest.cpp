/*
 * Checks how PrefabDistribution turns weights into percentages, blends several distributions into
 * one and draws a prefab by weight. Two empty objects serve as prefabs, since only their identity
 * and names matter. Of fills in raw weights, and Shares reads the percentages back in the order of
 * the entries.
 */
#include "city/traffic/density/PrefabDistribution.h"
#include "support/GameTest.h"

namespace Game::Traffic {
namespace {

class PrefabDistributionTest : public GameTest {
protected:
    PrefabDistributionTest() : a(Build("{}", "A")), b(Build("{}", "B")) {}

    PrefabDistribution Of(std::vector<std::pair<Ref<SceneObject>, float>> weights) {
        PrefabDistribution distribution;
        for (const auto& [prefab, percent] : weights) distribution.Chances.push_back({prefab, percent});
        return distribution;
    }

    static std::vector<float> Shares(const PrefabDistribution& distribution) {
        std::vector<float> shares;
        for (const auto& chance : distribution.Chances) shares.push_back(chance.Percent);
        return shares;
    }

    Ref<SceneObject> a, b;
};

TEST_F(PrefabDistributionTest, WeightsBecomePercentagesThatMergeAndBlendByDistance) {
    EXPECT_THAT(Shares(Of({{a, 1}, {b, 3}}).Normalize()), testing::ElementsAre(25, 75));
    EXPECT_THAT(Shares(Of({{a, 0.5f}, {b, 0.5f}}).Normalize()), testing::ElementsAre(50, 50));
    EXPECT_THAT(Shares(Of({{a, 1}, {b, 2}}).Normalize()), testing::ElementsAre(33.33f, 66.67f));
    // 1 of 800 is 0.125 % and 799 of 800 is 99.875 %; rounded half to even at two decimals they
    // still add up to 100.
    EXPECT_THAT(Shares(Of({{a, 1}, {b, 799}}).Normalize()), testing::ElementsAre(0.12f, 99.88f))
        << "12.5 and 9987.5 hundredths go to the even neighbour";

    const PrefabDistribution half = Of({{a, 50}, {b, 50}}), onlyA = Of({{a, 100}}), onlyB = Of({{b, 100}});
    const PrefabDistribution* both[] = {&half, &onlyA};
    // A prefab absent from one distribution counts there as 0: A gets (50 + 100) / 2 = 75 and B
    // (50 + 0) / 2 = 25.
    const PrefabDistribution merged = PrefabDistribution::AverageDistribution(both);
    ASSERT_EQ(merged.Chances.size(), 2u);
    EXPECT_EQ(merged.Chances[0].Prefab, a);
    EXPECT_THAT(Shares(merged), testing::ElementsAre(75, 25));

    // Shares go inversely with distance, so 1 and 3 give 3 : 1. At 2000 the farther one is due
    // about 0.05 %, which drops to 0, yet its entry stays.
    const std::pair<const PrefabDistribution*, float> far[] = {{&onlyA, 1}, {&onlyB, 3}};
    EXPECT_THAT(Shares(PrefabDistribution::AverageDistanceDistribution(far)), testing::ElementsAre(75, 25));
    const std::pair<const PrefabDistribution*, float> veryFar[] = {{&onlyA, 1}, {&onlyB, 2000}};
    EXPECT_THAT(Shares(PrefabDistribution::AverageDistanceDistribution(veryFar)), testing::ElementsAre(100, 0));
    EXPECT_EQ(Of({{a, 25}, {b, 75}}).GetStatusForLog(), "25% - A\n75% - B\n");
}

TEST_F(PrefabDistributionTest, ADrawNeverGivesWhatHasNoWeight) {
    const PrefabDistribution withoutA = Of({{a, 0}, {b, 100}});
    const PrefabDistribution mostlyA = Of({{a, 75}, {b, 25}});
    int drawnA = 0;
    for (int draw = 0; draw < 400; ++draw) {
        EXPECT_EQ(withoutA.GetRandomPrefab(), b);
        drawnA += mostlyA.GetRandomPrefab() == a;
    }
    // The expected 300 has a standard deviation of about 8.7, so a margin of 40 makes a chance
    // failure very unlikely.
    EXPECT_NEAR(drawnA, 300, 40);

    PrefabDistribution nothing = Of({{a, 0}, {b, 0}});
    EXPECT_THAT(Shares(nothing.Normalize()), testing::ElementsAre(0, 0)) << "no weight gives no share, not NaN";
    EXPECT_EQ(nothing.GetRandomPrefab(), nullptr);
    EXPECT_EQ(PrefabDistribution().GetRandomPrefab(), nullptr);
}

}  // namespace
}  // namespace Game::Traffic
