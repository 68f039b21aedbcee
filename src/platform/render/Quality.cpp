/*
 * Describes and checks the table of drawing settings, and hands out the row for the current level.
 * The check on the number of rows is what lets Settings index by level without a range test of its
 * own.
 */
#include "platform/render/Quality.h"

namespace Platform {

void QualitySettings::Describe(Fields<QualitySettings>& fields) {
    fields.Add("Samples", &QualitySettings::Samples);
    fields.Add("SmoothEdges", &QualitySettings::SmoothEdges);
    fields.Add("DetailScale", &QualitySettings::DetailScale);
    fields.Add("ShadowMapSize", &QualitySettings::ShadowMapSize);
    fields.Add("ShadowDistance", &QualitySettings::ShadowDistance);
    fields.Add("FarShadowDistance", &QualitySettings::FarShadowDistance);
}

void QualitySettings::AfterLoad() {
    constexpr int SmallestMap = 64, LargestMap = 4096;
    // Both limits are themselves allowed.
    if (ShadowMapSize < SmallestMap || ShadowMapSize > LargestMap)
        throw Error("ShadowMapSize must be from {} to {}", SmallestMap, LargestMap);
    if (DetailScale <= 0 || ShadowDistance <= 0 || FarShadowDistance <= 0) throw Error("distances must be above 0");
}

void QualityTable::Describe(Fields<QualityTable>& fields) {
    fields.Add("Levels", &QualityTable::Levels);
}

void QualityTable::AfterLoad() {
    // Levels 6 to 9 need exactly four rows.
    if (Levels.size() != Quality::Highest - Quality::Lowest + 1)
        throw Error("there must be one row for each level from {} to {}", Quality::Lowest, Quality::Highest);
}

const QualitySettings& Quality::Settings() {
    Quality& quality = Current();
    // The first request loads the table and the member then holds it, so later calls only index:
    // level 8 reads row 2.
    if (!quality.table) quality.table = Content::Load<QualityTable>("Drawing");
    return quality.table->Levels[quality.level - Lowest];
}

}  // namespace Platform
