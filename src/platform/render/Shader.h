#pragma once

#include "platform/content/Content.h"

namespace Platform {

/// GLSL ES 3.00 for both stages, without a version line. `VERTEX` or `FRAGMENT` is defined, `VARYING` is `out` or `in`
/// to match, and a line `#include "Name"` brings in another shader file.
struct Shader {
    static constexpr std::array Endings{".glsl"};

    std::string File;
    std::string Source;  ///< with what it includes

    static std::shared_ptr<Shader> Load(const AssetFile& file);
};

}  // namespace Platform
