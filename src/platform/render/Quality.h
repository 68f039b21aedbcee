#pragma once

#include "platform/content/Content.h"

namespace Platform {

/// One row of the quality table.
struct QualitySettings {
    int Samples = 1;                ///< per pixel, against jagged edges
    bool SmoothEdges = false;       ///< a cheaper way to the same end: a filter over the finished picture
    float DetailScale = 1;          ///< multiplies the distances at which levels of detail change
    int ShadowMapSize = 1024;       ///< texels across
    float ShadowDistance = 30;      ///< m ahead, of the sharp shadows that everything casts
    float FarShadowDistance = 100;  ///< m around, of the coarse ones that only scenery casts

    static void Describe(Fields<QualitySettings>& fields);
    void AfterLoad();
    bool operator==(const QualitySettings&) const = default;
};

struct QualityTable {
    static constexpr std::array Endings{".quality.json"};

    std::vector<QualitySettings> Levels;  ///< from Quality::Lowest up

    static void Describe(Fields<QualityTable>& fields);
    void AfterLoad();
};

/// How much work goes into the picture. A change shows in the next frame.
class Quality final : public Sole<Quality> {
public:
    static constexpr int Lowest = 6, Highest = 9;
    /// The shader details from which water has small ripples, and shadows have wider soft edges.
    static constexpr int RipplesDetail = 700, SoftShadowsDetail = 900;

    static int Level() { return Current().level; }
    static void SetLevel(int number) { Current().level = Clamp(number, Lowest, Highest); }
    static const QualitySettings& Settings();

    /// 600 to 900.
    static int ShaderDetail() { return Current().shaderDetail; }
    static void SetShaderDetail(int detail) { Current().shaderDetail = detail; }

private:
    int level = Highest;
    int shaderDetail = SoftShadowsDetail;
    Asset<QualityTable> table;
};

}  // namespace Platform
