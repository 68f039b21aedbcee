#pragma once

#include "city/traffic/density/PrefabDistribution.h"

namespace Game::Traffic {

/// A marker of who walks round here. The traffic manager blends the markers into the crowd of each sector: the
/// sectors round a marker get its people, those farther away a mix by distance.
class CivilianWeightObject final : public Component {
public:
    bool IsDebug = false;
    PrefabDistribution Distribution;  ///< of templates that carry a BaseNPC

    static void Describe(Fields<CivilianWeightObject>& fields) {
        fields.Add("IsDebug", &CivilianWeightObject::IsDebug);
        fields.Add("Distribution", &CivilianWeightObject::Distribution);
    }
};

}  // namespace Game::Traffic
