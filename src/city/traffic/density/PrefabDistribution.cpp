/*
 * Normalises, blends and draws from weighted lists of templates. The distance blend scales a
 * normalised copy of each list by inverse distance, then hands the copies to the plain merge,
 * which adds up equal templates. The draw sums the weights itself, so a list need not be
 * normalised first.
 */
#include "city/traffic/density/PrefabDistribution.h"

namespace Game::Traffic {

void PrefabDistribution::Chance::Describe(Fields<Chance>& fields) {
    fields.Add("Prefab", &Chance::Prefab);
    fields.Add("Percent", &Chance::Percent, AtLeast(0));
}

void PrefabDistribution::Describe(Fields<PrefabDistribution>& fields) {
    fields.Add("Chances", &PrefabDistribution::Chances);
}

PrefabDistribution& PrefabDistribution::Normalize() {
    float sum = 0;
    for (const Chance& chance : Chances) sum += chance.Percent;
    for (Chance& chance : Chances) {
        // Weights 1 and 3 become 25 and 75. Three equal weights become 33.33 each, so a normalised
        // list may add up to slightly less than 100.
        const float share = sum > 0 ? 100 / sum * chance.Percent : 0;
        // To two decimals, a half to the even neighbour.
        chance.Percent = std::nearbyint(share * 100) / 100;
    }
    return *this;
}

PrefabDistribution PrefabDistribution::AverageDistribution(std::span<const PrefabDistribution* const> distributions) {
    PrefabDistribution merged;
    for (const PrefabDistribution* distribution : distributions) {
        for (const Chance& chance : distribution->Chances) {
            const auto same = std::ranges::find(merged.Chances, chance.Prefab, &Chance::Prefab);
            if (same == merged.Chances.end()) {
                merged.Chances.push_back(chance);
            } else {
                same->Percent += chance.Percent;
            }
        }
    }
    merged.Normalize();
    return merged;
}

PrefabDistribution PrefabDistribution::AverageDistanceDistribution(
    std::span<const std::pair<const PrefabDistribution*, float>> distributionToDistance) {
    constexpr float NearestDistance = 1e-3f;  // a marker in the sector itself must not weigh infinitely
    constexpr float LeastShare = 0.1f;        // percent
    const auto weightOf = [&](float distance) { return 1 / std::max(distance, NearestDistance); };
    float sum = 0;
    for (const auto& [distribution, distance] : distributionToDistance) sum += weightOf(distance);

    std::vector<PrefabDistribution> weighted;
    weighted.reserve(distributionToDistance.size());
    for (const auto& [distribution, distance] : distributionToDistance) {
        // Normalised before it is weighted, so that a list with large raw weights does not
        // outweigh the others; the source list stays unchanged.
        PrefabDistribution& copy = weighted.emplace_back(*distribution).Normalize();
        for (Chance& chance : copy.Chances) {
            // Distances 10 and 30 give factors of 0.75 and 0.25, so 40 percent in the nearer list
            // becomes 30.
            chance.Percent *= weightOf(distance) / sum;
            // Cut before the merge: two shares of 0.06 for one template both drop out.
            if (chance.Percent < LeastShare) chance.Percent = 0;
        }
    }
    std::vector<const PrefabDistribution*> parts;
    for (const PrefabDistribution& part : weighted) parts.push_back(&part);
    return AverageDistribution(parts).Normalize();
}

Ref<SceneObject> PrefabDistribution::GetRandomPrefab() const {
    float total = 0;
    for (const Chance& chance : Chances) total += chance.Percent;
    if (Chances.empty() || total <= 0) return nullptr;
    const float drawn = Random.Range(0.f, total);
    float before = 0;
    for (const Chance& chance : Chances) {
        // With weights 20, 0 and 30, a draw of 20 passes the first two and takes the third: the
        // strict comparison keeps a zero weight from being drawn here.
        if (drawn < before + chance.Percent) return chance.Prefab;
        before += chance.Percent;
    }
    // Catches a draw equal to the total, which the strict comparison passes over.
    return Chances.back().Prefab;
}

std::string PrefabDistribution::GetStatusForLog() const {
    std::string status;
    for (const Chance& chance : Chances) {
        status += fmt::format("{0}% - {1}\n", chance.Percent, chance.Prefab ? chance.Prefab->Name() : "none");
    }
    return status;
}

}  // namespace Game::Traffic
