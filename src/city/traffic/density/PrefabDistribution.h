#pragma once

#include "foundation/Game.h"

namespace Game::Traffic {

/// A weighted list of templates: which people walk in a part of the city.
class PrefabDistribution {
public:
    struct Chance {
        Ref<SceneObject> Prefab;
        float Percent = 0;  ///< a weight; once normalised, a share in percent with two decimals

        static void Describe(Fields<Chance>& fields);
    };

    std::vector<Chance> Chances;

    static void Describe(Fields<PrefabDistribution>& fields);

    /// Scales the weights to percentages in place. Weights that sum to nothing all become 0.
    PrefabDistribution& Normalize();
    /// The merged, normalised sum: of two normalised ones, their average.
    static PrefabDistribution AverageDistribution(std::span<const PrefabDistribution* const> distributions);
    /// Each weighted by the inverse of its distance; a share below a tenth of a percent counts for nothing.
    static PrefabDistribution AverageDistanceDistribution(
        std::span<const std::pair<const PrefabDistribution*, float>> distributionToDistance);
    /// One template, drawn by weight; none from a list without weight.
    Ref<SceneObject> GetRandomPrefab() const;
    std::string GetStatusForLog() const;
};

}  // namespace Game::Traffic
