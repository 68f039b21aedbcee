#pragma once

#include <variant>

#include "foundation/Game.h"

namespace Game::Character {

/// The kinds of camera parameter, by the names that documents use.
enum class ConfigValue { Bool, Range, Vector3, Vector2, String, Selection };

struct RangeParam {
    float Value = 0;
    float Min = 0, Max = 0;  ///< for the tuning window
};

struct SelectionParam {
    int Index = 0;
    std::vector<std::string> Options;
};

/// In the order of ConfigValue.
using Param = std::variant<bool, RangeParam, Vec3, Vec2, std::string, SelectionParam>;
using ParamSet = OrderedMap<std::string, Param>;

inline ConfigValue KindOfParam(const Param& param) {
    return static_cast<ConfigValue>(param.index());
}

/// Numbers ease from one value to the other; whatever else there is changes at once.
void Interpolate(Param& result, const Param& from, const Param& to, float t);

}  // namespace Game::Character
