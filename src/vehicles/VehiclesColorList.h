#pragma once

#include "foundation/helpers/BaseListScriptable.h"

namespace Game::Vehicle {

/// The paints that one model of vehicle comes in; a `*.colors.json`.
struct VehiclesColorList : BaseListScriptable<Color> {
    static constexpr std::array Endings{".colors.json"};

    /// For authoring: every entry an opaque colour with each channel uniform in [0, 1].
    void Randomize();
};

}  // namespace Game::Vehicle
